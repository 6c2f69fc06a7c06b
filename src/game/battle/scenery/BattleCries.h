#pragma once

#include "engine/Scene.h"
#include "game/framework/resources/BattleResultState.h"

#include <array>

namespace tarnhold {

class Castle;

/// Sounds the turns of a fight: a castle's last weapon, its throne, its last room, and what the troops in the field
/// make of the result. It only watches.
class BattleCries final : public Component {
public:
    static void Describe(Schema<BattleCries>& schema);

private:
    /// What a side still had when it was last looked at.
    struct Standing {
        Handle<tarnhold::Castle> Castle;
        bool Weapons = false;
        bool Throne = false;
        bool Rooms = false;
        bool Soldiers = false;
        bool Archers = false;
    };

    void OnUpdate() override;

    static Standing StandingOf(Castle& castle);
    static void CallOutLosses(const Standing& before, const Standing& now);
    /// The result is seen from that side.
    static void GreetResult(const Standing& side, BattleResultState result);

    std::array<Standing, 2> _sides;
};

} // namespace tarnhold
