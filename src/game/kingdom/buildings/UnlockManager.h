#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/kingdom/buildings/Unlock.h"

namespace tarnhold {

class GeneralUnlock;

class UnlockManager final : public ImmortalSingletonBase<UnlockManager> {
public:
    static void Describe(Schema<UnlockManager>& schema);

    /// False for an unlock that has no entry, except for `None`.
    bool PlayerHasUnlock(Unlock unlockToTest) const;

    std::vector<const GeneralUnlock*> Unlocks;

private:
    void OnCreate() override;

    OrderedMap<Unlock, const GeneralUnlock*> _unlocksByEnum;
};

} // namespace tarnhold
