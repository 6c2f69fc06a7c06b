#include "game/kingdom/buildings/BuildingController.h"
#include "game/onboarding/dialogue/DialogueManager.h"

namespace tarnhold {
namespace {

/// A running dialogue lies over the island, so a tap on a building is meant for the dialogue. Registered at the start
/// of the program, before any building can be tapped.
[[maybe_unused]] const bool Registered = [] {
    BuildingController::IsCovered.Answer([] { return DialogueManager::Instance->DialogueRunning(); });
    return true;
}();

} // namespace
} // namespace tarnhold
