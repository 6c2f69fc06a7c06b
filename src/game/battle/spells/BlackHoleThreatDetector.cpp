/*
 * Opens the room's vortex when a whole body enters the trigger, at a random point on the side its
 * castle faces. Points too close to the enemy's rooms are drawn again, a limited number of times.
 */
#include "game/battle/spells/BlackHoleThreatDetector.h"

#include "engine/physics/Contact.h"
#include "game/battle/BattleManagerBase.h"
#include "game/battle/spells/BlackHole.h"
#include "game/castle/Castle.h"
#include "game/castle/rooms/CastleRoomBase.h"

namespace tarnhold {
namespace {

/// The bounds of both coordinates, from the middle of the field.
constexpr float Nearest = 5;
constexpr float Farthest = 50;
constexpr float Clearance = 15;
constexpr int Tries = 15;

bool IsClearOf(const Castle* castle, Vec2 point) {
    // Empty room entries are passed over, and a room exactly 15 away no longer blocks the point.
    return !castle || std::ranges::none_of(castle->Rooms, [point](const CastleRoomBase* room) {
        return room && Distance(room->Object().Position(), point) < Clearance;
    });
}

} // namespace

DESCRIBE(BlackHoleThreatDetector) {
    FIELDS(_blackHole);
}

void BlackHoleThreatDetector::OnTriggerBegin(const Contact& contact) {
    const bool isThreat = contact.OtherBody && contact.OtherObject == contact.OtherBodyObject;
    if (isThreat && !_blackHole->IsActivated() && _blackHole->BlackHoleReadyToUse())
        _blackHole->ActivateBlackHole(SampleSuitableRandomSpawnPosition());
}

Vec2 BlackHoleThreatDetector::SampleSuitableRandomSpawnPosition() const {
    const Castle& own = *_blackHole->Castle;
    const Castle* enemy = BattleManagerBase::Instance->Castles[own.ID == CastleID::CastleA ? 1 : 0];
    // For a castle facing left this is -1, so x is drawn between -50 and -5.
    const float facing = Sign(own.Object().Scale().x);
    Random& random = Random::Rules();
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const Vec2 candidate{facing * random.Float(Nearest, Farthest), random.Float(Nearest, Farthest)};
        if (IsClearOf(enemy, candidate)) return candidate;
    }
    // After 15 blocked draws the point nearest the middle is taken without a distance test, so a
    // vortex opens in any case.
    return {facing * Nearest, random.Float(Nearest, Farthest)};
}

} // namespace tarnhold
