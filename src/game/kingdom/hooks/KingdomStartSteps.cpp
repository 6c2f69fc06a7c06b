// The kingdom layer's part of the start: the store starts right after the feature flags.

#include "game/framework/start/StartManager.h"
#include "game/kingdom/store/ProductManager.h"

namespace tarnhold {
namespace {

[[maybe_unused]] const bool Registered =
    (StartManager::OnFeaturesStarted.Subscribe(nullptr, [] { ProductManager::Instance->Initialize(); }), true);

} // namespace
} // namespace tarnhold
