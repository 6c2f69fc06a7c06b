/*
 * Holds what interiors share: the state flags, the links to room and castle, effect-modified
 * values, and a character who strolls between set spots. OnCreate takes the flags and Initialize
 * the links, which the modifier methods need. MoveCharacter starts or stops the one stroll
 * routine, which never ends by itself.
 */
#include "game/castle/interiors/InteriorBase.h"

#include "engine/animation/Animator.h"
#include "game/castle/Castle.h"
#include "game/castle/rooms/CastleRoom.h"
#include "game/framework/state/StateManager.h"

namespace tarnhold {

namespace {

constexpr float PauseSeconds = 1;

} // namespace

DESCRIBE(InteriorBase) {
    FIELDS(_characterRootNode, _characterAnimator, CharacterMovementSpeed, CharacterRootNodeLocations);
}

void InteriorBase::OnCreate() {
    // Read once, so the flags keep the state the interior was created in even if it changes later.
    const GameState state = StateManager::Instance->CurrentState;
    _inBattleState = GameStateExtensions::InBattle(state);
    _inKingdom = GameStateExtensions::InKingdom(state);
}

void InteriorBase::Initialize(tarnhold::CastleRoom& room) {
    CastleRoom = &room;
    Castle = room.Castle;
    InteriorType = room.RoomData->RoomInterior;
    Tier = room.RoomData->InteriorTier;
}

void InteriorBase::LeaveStarCallerList(tarnhold::Castle& castle) {
    std::erase(castle.StarCallerList, nullptr);
}

float InteriorBase::CalculatePositiveModifierResult(EffectType type, float value) const {
    return Effects::CalculatePositiveModifierResult(CastleRoom->LocalEffects, Castle->GlobalEffects, type, value);
}

float InteriorBase::CalculateNegativeModifierResult(EffectType type, float value) const {
    return Effects::CalculateNegativeModifierResult(CastleRoom->LocalEffects, Castle->GlobalEffects, type, value);
}

// Asking for movement while the routine runs leaves it alone, so repeated calls do not start a
// second one.
void InteriorBase::MoveCharacter(bool on) {
    if (!_characterRootNode || CharacterRootNodeLocations.empty()) return;
    if (!on)
        _moveOverSpeed.Stop();
    else if (!_moveOverSpeed.IsRunning())
        _moveOverSpeed = StartRoutine(MoveOverSpeed());
}

Routine InteriorBase::MoveOverSpeed() {
    for (;;) {
        co_await NextFrame();
        const Vec2 start = _characterRootNode->LocalPosition();
        const Vec2 target(Random::Decoration().Pick(CharacterRootNodeLocations), start.y);
        SetWalking(target != start);
        // Picking the spot it already stands on gives a pause of one second before the next pick.
        if (target == start) {
            co_await Seconds(PauseSeconds);
            continue;
        }

        _characterRootNode->SetLocalScale({Sign(target.x - start.x), 1});
        while (_characterRootNode->LocalPosition() != target) {
            co_await NextFrame();
            // During a cast the character holds its place, then goes on to the same target.
            if (_characterAnimator && _characterAnimator->HasTag("Cast")) continue;
            const float step = CharacterMovementSpeed * Time::Delta();
            // MoveTowards stops at the target instead of passing it, so the loop's comparison is
            // met in the end; at speed 2 and a frame of 0.02 seconds a step is 0.04.
            _characterRootNode->SetLocalPosition(MoveTowards(_characterRootNode->LocalPosition(), target, step));
        }
    }
}

void InteriorBase::SetWalking(bool walking) {
    if (!_characterAnimator) return;
    _characterAnimator->SetBool("Idle", !walking);
    _characterAnimator->SetBool("Walk", walking);
}

} // namespace tarnhold
