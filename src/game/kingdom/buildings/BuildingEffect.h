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

} // namespace tarnhold
