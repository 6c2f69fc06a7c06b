#pragma once

#include "engine/physics/FixedJoint.h"

namespace tarnhold {

class CastleRoomBase;

/// Lets a castle that has just been set loose settle under its own weight before its joints may break. Each joint then
/// holds at least what it bore meanwhile, with room to spare: a castle that the builder accepts stands until something
/// hits it, however far its bridges reach, while a joint that bears little breaks at the limit it was given.
class JointSettler final : public Component {
public:
    static void Describe(Schema<JointSettler>& schema);

    /// Seconds of settling, before any shot can arrive.
    static constexpr float SettlingTime = 0.5f;
    /// How much more than its load at rest a joint holds.
    static constexpr float Margin = 1.5f;

    /// Starts settling the joints of these rooms that hold now.
    void Settle(const std::vector<Handle<CastleRoomBase>>& rooms);

private:
    struct Settling {
        Handle<FixedJoint> Joint;
        float BreakForce;
        float BreakTorque;
        float Force = 0;
        float Torque = 0;
    };

    void OnPhysicsStep() override;

    std::vector<Settling> _joints;
    double _settledAt = 0;
};

} // namespace tarnhold
