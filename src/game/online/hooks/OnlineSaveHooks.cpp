#include "game/framework/save/SaveSection.h"
#include "game/online/events/EventManager.h"
#include "game/online/features/FeatureData.h"
#include "game/online/login/FacebookManager.h"

namespace tarnhold {

namespace {

const SaveSection<&SaveLoadManager::CurrentFeatureData> FeatureSection{SaveLoadManager::FEATURE_SAVE_KEY};

/// Live events start once the save is migrated; the social network's SDK only with the player's consent.
[[maybe_unused]] const bool Registered = [] {
    SaveLoadManager::OnMigrationsApplied.Subscribe(nullptr, [] { EventManager::Instance->Initialize(); });
    SaveLoadManager::OnFocusGained.Subscribe(nullptr, [] {
        if (SaveLoadManager::Instance->IsPrivacyPolicyAccepted()) FacebookManager::Instance->Activate();
    });
    return true;
}();

} // namespace

} // namespace tarnhold
