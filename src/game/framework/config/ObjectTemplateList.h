/*
 * Holds the templates in two ways: one public map by name for general objects, and private maps by
 * tier for room interiors and troops. Callers that know the kind use its getter, while those that
 * hold a `RoomInterior` value go through `GetInteriorTemplate`, which forwards to the same
 * getters. Lookups only read, so the content is whatever the data supplied.
 */
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Template.h"

namespace tarnhold {

// Declared with its underlying type so that it can be passed by value here without including the
// rules header. The full definition must use `int` too, or the two declarations conflict.
enum class RoomInterior : int;

// These names are the keys of `Templates`; a name listed here has a template only if the data
// gives it one.
NAMED_ENUM(AllObjectTemplates, RoomBlock, TowerTop, Castle, CatapultProjectile, Cloud, BallistaProjectile,
           StoneRoomBlockT1, WoodRoomBlockT1, StoneTowerTopT1, WoodTowerTopT1, ThroneroomGate, StoneRoomBlockT2,
           WoodRoomBlockT2, StoneTowerTopT2, WoodTowerTopT2, IronRoomBlockT1, IronRoomBlockT2, IronTowerTopT1,
           IronTowerTopT2, CrystalRoomBlockT1, CrystalTowerTopT1, TrebuchetProjectile, CannonProjectile,
           ThroneroomGateWoodT3, ThroneroomGateStoneT3, ThroneroomGateIronT3, ThroneroomGateCrystalT1,
           ThroneroomGateCrystalT2, ThroneroomGateCrystalT3, ThroneroomGateWoodT4, ThroneroomGateStoneT4,
           ThroneroomGateIronT4);

/// The templates that code instantiates; see `StateManager::ObjectTemplateListRef`. Asking for a name or a tier
/// that has none throws.
class ObjectTemplateList final : public Asset {
public:
    static void Describe(Schema<ObjectTemplateList>& schema);

    Template GetFromAllTemplates(AllObjectTemplates name) const { return Templates.at(name); }
    /// Empty for a value that is no interior. The king's room and the no-clip room have no tiers.
    Template GetInteriorTemplate(RoomInterior kind, int tier) const;
    // The tier is a key and not a position: with entries for tiers 1 and 2, tier 1 gives the entry
    // keyed 1, and tier 0 throws.
    Template GetArcaneShieldByTier(int tier) const { return _arcaneShields.at(tier); }
    Template GetBlackHoleByTier(int tier) const { return _blackHoles.at(tier); }
    Template GetStarCallerByTier(int tier) const { return _starCallers.at(tier); }
    // The garrison that fills a room; the troops of the same kind are in a separate map, read by
    // `GetFromFootmen`, and may cover different tiers.
    Template GetFootmanGarrison(int tier) const { return _footmanGarrisons.at(tier); }
    Template GetPikemanGarrison(int tier) const { return _pikemanGarrisons.at(tier); }
    Template GetArcherGarrison(int tier) const { return _archerGarrisons.at(tier); }
    Template GetArcaneElementByTier(int tier) const { return _arcaneElementTemplates.at(tier); }
    Template GetFireElementByTier(int tier) const { return _fireElementTemplates.at(tier); }
    Template GetElectricElementByTier(int tier) const { return _electricElementTemplates.at(tier); }

    /// The troops that garrisons send.
    Template GetFromFootmen(int tier) const { return _footmanTemplates.at(tier); }
    Template GetFromPikemen(int tier) const { return _pikemanTemplates.at(tier); }
    Template GetFromArchers(int tier) const { return _archerTemplates.at(tier); }

    // Public, so code can also go through it directly, for example to test for a name without the
    // exception of `GetFromAllTemplates`.
    OrderedMap<AllObjectTemplates, Template> Templates;

private:
    using ByTier = OrderedMap<int, Template>;

    // Single templates, since these two rooms look up nothing by tier.
    Template _kingsRoom;
    Template _noClip;
    ByTier _arcaneShields;
    ByTier _blackHoles;
    ByTier _starCallers;
    ByTier _footmanGarrisons;
    ByTier _pikemanGarrisons;
    ByTier _archerGarrisons;
    ByTier _arcaneElementTemplates;
    ByTier _fireElementTemplates;
    ByTier _electricElementTemplates;
    // Troops, which `GetInteriorTemplate` never returns; a new interior kind needs a map above and
    // a case in its switch.
    ByTier _footmanTemplates;
    ByTier _pikemanTemplates;
    ByTier _archerTemplates;
};

} // namespace tarnhold
