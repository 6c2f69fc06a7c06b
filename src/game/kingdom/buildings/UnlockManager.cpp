/*
 * Indexes the listed unlock assets by their enum value, then answers ownership questions from that
 * index. A query made before `Initialize` finds no entry.
 */
#include "game/kingdom/buildings/UnlockManager.h"

#include "game/kingdom/buildings/GeneralUnlock.h"

namespace tarnhold {

DESCRIBE(UnlockManager) {
    FIELDS(Unlocks);
}

void UnlockManager::OnCreate() {
    if (InitializeSingleton()) Initialize();
}

void UnlockManager::Initialize() {
    // Returns the old flag while setting it, so a second call leaves here instead of throwing on
    // the entries that the first one indexed.
    if (std::exchange(_initialized, true)) return;
    for (const GeneralUnlock* entry : Unlocks) {
        if (UnlocksByEnum.contains(entry->Unlock))
            throw std::runtime_error(fmt::format("The unlock {} is listed twice", entry->Unlock));
        UnlocksByEnum[entry->Unlock] = entry;
    }
}

bool UnlockManager::PlayerHasUnlock(Unlock unlockToTest) const {
    if (unlockToTest == Unlock::None) return true;
    if (unlockToTest == Unlock::NotAvailable) return false;
    const GeneralUnlock* entry = UnlocksByEnum.ValueOr(unlockToTest);
    return entry && entry->TestRequirements();
}

} // namespace tarnhold
