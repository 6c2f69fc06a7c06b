#pragma once

#include "engine/physics/Rigidbody.h"

#include <limits>

class b2Joint;

namespace tarnhold {

/// Welds its object's body to another while it is enabled. The two are held as they stand at the first step in which
/// one of them is dynamic, and do not collide with each other.
class FixedJoint final : public Component {
public:
    static void Describe(Schema<FixedJoint>& schema);

    Rigidbody* Connected() const { return _connected; }
    /// Null lets go.
    void Connect(Rigidbody* body);

    /// Above either of these the joint lets go and disables itself.
    float BreakForce = std::numeric_limits<float>::infinity();
    float BreakTorque = std::numeric_limits<float>::infinity();
    /// The force and the torque with which it held in the last step, as they are set against those limits; 0 before
    /// it holds.
    float Force() const;
    float Torque() const;
    Event<> Broke;

private:
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;

    void WeldIfDue();
    void Unweld();
    bool IsOverloaded() const;
    void Break();

    Handle<Rigidbody> _connected;
    Handle<Rigidbody> _own;
    b2Joint* _weld = nullptr;
};

} // namespace tarnhold
