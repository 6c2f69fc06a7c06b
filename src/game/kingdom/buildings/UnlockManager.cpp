#include "game/kingdom/buildings/UnlockManager.h"

#include "game/kingdom/buildings/GeneralUnlock.h"

namespace tarnhold {

DESCRIBE(UnlockManager) {
    FIELDS(Unlocks);
}

void UnlockManager::OnCreate() {
    if (!InitializeSingleton()) return;
    for (const GeneralUnlock* entry : Unlocks) {
        if (_unlocksByEnum.contains(entry->Unlock))
            throw std::runtime_error(fmt::format("The unlock {} is listed twice", entry->Unlock));
        _unlocksByEnum[entry->Unlock] = entry;
    }
}

bool UnlockManager::PlayerHasUnlock(Unlock unlockToTest) const {
    if (unlockToTest == Unlock::None) return true;
    if (unlockToTest == Unlock::NotAvailable) return false;
    const GeneralUnlock* entry = _unlocksByEnum.ValueOr(unlockToTest);
    return entry && entry->TestRequirements();
}

} // namespace tarnhold
