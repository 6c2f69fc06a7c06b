#include "game/framework/config/ObjectTemplateList.h"

#include "game/castle/rules/RoomInterior.h"

namespace tarnhold {

DESCRIBE(ObjectTemplateList) {
    FIELDS(Templates, _kingsRoom, _noClip, _arcaneShields, _blackHoles, _starCallers, _footmanGarrisons,
           _pikemanGarrisons, _archerGarrisons, _arcaneElementTemplates, _fireElementTemplates,
           _electricElementTemplates, _footmanTemplates, _pikemanTemplates, _archerTemplates);
}

Template ObjectTemplateList::GetInteriorTemplate(RoomInterior kind, int tier) const {
    switch (kind) {
    case RoomInterior::KingsRoom: return _kingsRoom;
    case RoomInterior::NoClip: return _noClip;
    case RoomInterior::ArcaneShield: return _arcaneShields.at(tier);
    case RoomInterior::BlackHole: return _blackHoles.at(tier);
    case RoomInterior::StarCaller: return _starCallers.at(tier);
    case RoomInterior::Footmen: return _footmanGarrisons.at(tier);
    case RoomInterior::Pikemen: return _pikemanGarrisons.at(tier);
    case RoomInterior::Archers: return _archerGarrisons.at(tier);
    case RoomInterior::ArcaneElement: return _arcaneElementTemplates.at(tier);
    case RoomInterior::FireElement: return _fireElementTemplates.at(tier);
    case RoomInterior::ElectricElement: return _electricElementTemplates.at(tier);
    default: return {};
    }
}

} // namespace tarnhold
