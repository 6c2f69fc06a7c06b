#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/ui/Unlock.h"

namespace tarnhold {

class GeneralUnlock;

class UnlockManager final : public ImmortalSingletonBase<UnlockManager> {
public:
    static void Describe(Schema<UnlockManager>& schema);

    /// False for an unlock that has no entry, except for `None`.
    bool PlayerHasUnlock(Unlock unlockToTest) const;

    /// Builds `UnlocksByEnum` once.
    void Initialize();

    std::vector<const GeneralUnlock*> Unlocks;
    OrderedMap<Unlock, const GeneralUnlock*> UnlocksByEnum;

private:
    void OnCreate() override;
    bool _initialized = false;
};

} // namespace tarnhold
