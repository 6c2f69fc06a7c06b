#pragma once

#include "engine/scene/Asset.h"

namespace tarnhold {

NAMED_ENUM(BuildingEffectType, Nothing, WorkerIncrease, PowerScoreIncrease, SpiritMaxCapIncrease);

/// Something that a building does for the kingdom. The power budget and the caps on spirit and chest points need no
/// effect: `ResourceManager` works them out from the tiers.
class BuildingEffectBase : public Asset {
public:
    virtual BuildingEffectType EffectType() const = 0;
};

class BuildingEffectWorkerIncrease final : public BuildingEffectBase {
public:
    static void Describe(Schema<BuildingEffectWorkerIncrease>& schema);

    BuildingEffectType EffectType() const override { return BuildingEffectType::WorkerIncrease; }
    /// Even an unbuilt building gives one worker.
    static int WorkerIncrease(int tier);
};

/// Marks a building that stores spirit. The cap itself comes from the silo's tier, so this adds nothing on top.
class BuildingEffectSpiritLimitIncrease final : public BuildingEffectBase {
public:
    static void Describe(Schema<BuildingEffectSpiritLimitIncrease>& schema);

    BuildingEffectType EffectType() const override { return BuildingEffectType::SpiritMaxCapIncrease; }
    static int SpiritIncrease(int /*tier*/, int /*subtier*/) { return 0; }
};

} // namespace tarnhold
