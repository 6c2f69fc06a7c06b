/*
 * Runs a vortex through growing, standing and shrinking, and pulls the bodies reported to it. The
 * update advances the phases and the object's scale, the ring reports sort bodies into an inner
 * and an outer list, and the physics step pulls each list with its own strength and loss.
 * `Initialize` has to come before `ActivateBlackHole`, since the phases read the data without a
 * null test.
 */
#include "game/battle/spells/BlackHoleEffect.h"

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/spells/BlackHole.h"
#include "game/castle/items/SpellItemData.h"

namespace tarnhold {
namespace {

/// A phase without length is over at once.
float Progress(float timer, float length) {
    // Half a second of 2 gives 0.25. With a length of 0 the comparison already holds, so nothing
    // is divided by zero.
    return timer >= length ? 1 : timer / length;
}

} // namespace

DESCRIBE(BlackHoleEffect) {
    FIELDS(_growthCurve, _innerTrigger, _outerTrigger, _sRend);
}

void BlackHoleEffect::Initialize(const BlackHoleItemData& data, BlackHole* spawner) {
    _blackHoleData = &data;
    _spawner = spawner;
    _sRend->Color = data.ColorTint;
    _innerTrigger->SetRadius(data.GravitationInnerRadius);
    _outerTrigger->SetRadius(data.GravitationOuterRadius);
    Object().SetLocalScale(Vec2(0));
}

void BlackHoleEffect::ActivateBlackHole(Vec2 targetPosition) {
    if (!std::exchange(_activated, true)) Object().SetPosition(targetPosition);
}

float BlackHoleEffect::SizeAt(float progress) const {
    return _growthCurve.Evaluate(progress) * _blackHoleData->Size;
}

void BlackHoleEffect::OnUpdate() {
    if (!_activated) return;
    const float size = Object().LocalScale().x;
    switch (_state) {
    case BlackHoleState::Growing:
        _growthTimer += Time::Delta();
        if (_growthTimer >= _blackHoleData->GrowthTime) _state = BlackHoleState::Active;
        // Taking the larger value keeps the vortex from getting smaller while it grows, even where
        // the curve dips.
        Object().SetLocalScale(Vec2(std::max(size, SizeAt(Progress(_growthTimer, _blackHoleData->GrowthTime)))));
        break;
    case BlackHoleState::Active:
        _activeTimer += Time::Delta();
        if (_activeTimer >= _blackHoleData->ActiveTime) _state = BlackHoleState::Shrinking;
        break;
    case BlackHoleState::Shrinking:
        _shrinkTimer += Time::Delta();
        // Runs the growth curve backwards. A vortex stunned at scale 1 of a full 4 stays at 1
        // until the curve has come down below that, instead of jumping to 4.
        Object().SetLocalScale(Vec2(std::min(size, SizeAt(1 - Progress(_shrinkTimer, _blackHoleData->ShrinkTime)))));
        if (_shrinkTimer < _blackHoleData->ShrinkTime || Object().IsBeingDestroyed()) break;
        _activated = false;
        // The room destroys this object in its answer; the call below also serves a vortex that
        // has no spawner.
        if (_spawner) _spawner->OnBlackHoleDespawned();
        Object().Destroy();
        break;
    }
}

void BlackHoleEffect::ObjectCaught(Rigidbody& body, BlackHoleRingType ring) {
    // An inner body stays inner even if the outer ring reports it later, which keeps it from being
    // pulled twice.
    if (std::ranges::count(_objectsInRange, &body, &Handle<Rigidbody>::Get) > 0) return;
    std::erase(_outerOrbiters, &body);
    (ring == BlackHoleRingType::InnerRing ? _objectsInRange : _outerOrbiters).emplace_back(&body);
}

void BlackHoleEffect::ObjectLost(Rigidbody& body, BlackHoleRingType ring) {
    // Leaving the outer ring removes a body from both lists. Leaving the inner one moves it
    // outwards only if it was still listed, so the two reports may come in either order.
    const bool wasInside = std::erase(_objectsInRange, &body) > 0;
    if (ring == BlackHoleRingType::OuterRing)
        std::erase(_outerOrbiters, &body);
    else if (wasInside)
        _outerOrbiters.emplace_back(&body);
}

void BlackHoleEffect::OnPhysicsStep() {
    if (!_activated) return;
    Pull(_objectsInRange, _blackHoleData->GravitationStrength, _blackHoleData->GravitationDistanceMultiplier);
    Pull(_outerOrbiters, _blackHoleData->OuterGravitationStrength, _blackHoleData->OuterGravitationDistanceMultiplier);
}

/// The force grows with distance like a spring's, until the loss outweighs the strength and turns it outward.
void BlackHoleEffect::Pull(Bodies& bodies, float strength, float lossPerUnit) const {
    std::erase(bodies, nullptr);
    for (Rigidbody* body : bodies) {
        const SceneObject& object = body->Object();
        // Skipped but kept in the list, so the pull begins once the body has no parent.
        if (object.Parent()) continue;
        const bool isMasonry = object.Layer() == "Walls" || object.Layer() == "Debris";
        // Used as a plain factor, on the strength alone. At 0.5, the distance where the pull turns
        // outward is halved as well.
        const float pull = isMasonry ? strength * _blackHoleData->WallsGravitationMagnitudePercent : strength;
        const Vec2 inward = Object().Position() - object.Position();
        // With a strength of 10 and a loss of 2, the force is 12 inward at distance 2, zero at 5,
        // and 12 outward at 6.
        body->AddForce(inward * (pull - Length(inward) * lossPerUnit));
    }
}

} // namespace tarnhold
