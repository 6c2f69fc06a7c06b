/*
 * Names the template fields for data and picks a room's template by interior kind and tier. Each
 * tiered kind goes through its own getter, so a missing tier fails there in the same way as in a
 * direct call.
 */
#include "game/framework/config/ObjectTemplateList.h"

#include "rules/RoomInterior.h"

namespace tarnhold {

DESCRIBE(ObjectTemplateList) {
    FIELDS(Templates, _kingsRoom, _noClip, _arcaneShields, _blackHoles, _starCallers, _footmanGarrisons,
           _pikemanGarrisons, _archerGarrisons, _arcaneElementTemplates, _fireElementTemplates,
           _electricElementTemplates, _footmanTemplates, _pikemanTemplates, _archerTemplates);
}

Template ObjectTemplateList::GetInteriorTemplate(RoomInterior kind, int tier) const {
    switch (kind) {
    // These two ignore `tier`, so any number is accepted for them.
    case RoomInterior::KingsRoom: return _kingsRoom;
    case RoomInterior::NoClip: return _noClip;
    case RoomInterior::ArcaneShield: return GetArcaneShieldByTier(tier);
    // For example, a black hole of tier 2 returns the entry with key 2 in `_blackHoles`.
    case RoomInterior::BlackHole: return GetBlackHoleByTier(tier);
    case RoomInterior::StarCaller: return GetStarCallerByTier(tier);
    case RoomInterior::Footmen: return GetFootmanGarrison(tier);
    case RoomInterior::Pikemen: return GetPikemanGarrison(tier);
    case RoomInterior::Archers: return GetArcherGarrison(tier);
    case RoomInterior::ArcaneElement: return GetArcaneElementByTier(tier);
    case RoomInterior::FireElement: return GetFireElementByTier(tier);
    case RoomInterior::ElectricElement: return GetElectricElementByTier(tier);
    // Reached by a number outside the kinds above. The caller gets an empty template here, not an
    // exception as for a missing tier.
    default: return {};
    }
}

} // namespace tarnhold
