#pragma once

#include "engine/Scene.h"
#include "game/castle/items/Effects.h"
#include "rules/RoomInterior.h"

namespace tarnhold {

class Animator;
class Castle;
class CastleRoom;

/// What is inside a room block. A character in it strolls about by itself. Overrides call these versions first.
class InteriorBase : public Component {
public:
    static void Describe(Schema<InteriorBase>& schema);

    /// Right after the room has created it.
    virtual void Initialize(tarnhold::CastleRoom& room);
    /// The room's outer wall has been opened or closed.
    virtual void ShowInterior(bool /*show*/) {}
    /// Lightning sets it back by this many seconds.
    virtual void Stun(float /*amount*/) {}
    /// The modifiers of the room or the castle have changed.
    virtual void CheckEffects() {}
    /// Only a garrison has troops, while it can still send some out.
    virtual bool HasTroopsLeft() const { return false; }
    /// Only a spell can be under way, which keeps its castle's offence.
    virtual bool IsActivated() const { return false; }
    /// Its room takes it away: its entry leaves `Castle::StarCallerList`, where a star caller takes its turn from its
    /// place. Any other interior has none, and clears out the entries of star callers that are gone.
    virtual void LeaveStarCallerList(tarnhold::Castle& castle);

    bool IsGarrison() const { return RoomInteriorExtensions::IsGarrison(InteriorType); }
    bool IsBlackHole() const { return InteriorType == RoomInterior::BlackHole; }
    bool IsStarCaller() const { return InteriorType == RoomInterior::StarCaller; }

    /// `value` under the modifiers of the room and its castle.
    float CalculatePositiveModifierResult(EffectType type, float value) const;
    float CalculateNegativeModifierResult(EffectType type, float value) const;

    /// Starts or stops the stroll.
    void MoveCharacter(bool on);

    void OnCreate() override;
    void OnEnable() override { MoveCharacter(true); }
    void OnDisable() override { MoveCharacter(false); }

    Handle<tarnhold::CastleRoom> CastleRoom;
    Handle<tarnhold::Castle> Castle;
    RoomInterior InteriorType = RoomInterior::Empty;
    int Tier = 0;
    bool InteriorIsActive = true;
    /// Its room has been destroyed in battle.
    bool Destroyed = false;

    /// Units per second, between these local x positions.
    float CharacterMovementSpeed = 0.6f;
    std::vector<float> CharacterRootNodeLocations;

protected:
    Handle<SceneObject> _characterRootNode;
    /// Takes the bools "Idle", "Walk" and "Cast"; the casting state is tagged "Cast".
    Handle<Animator> _characterAnimator;
    /// Where the game was when the interior was created.
    bool _inBattleState = false;
    bool _inKingdom = false;

private:
    Routine MoveOverSpeed();
    void SetWalking(bool walking);

    RoutineHandle _moveOverSpeed;
};

} // namespace tarnhold
