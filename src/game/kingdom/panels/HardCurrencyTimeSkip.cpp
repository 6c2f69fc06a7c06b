#include "game/kingdom/panels/HardCurrencyTimeSkip.h"

#include "game/framework/core/Pause.h"
#include "game/framework/core/Utility.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/resources/ResourceManager.h"
#include "game/framework/spending/HardCurrencySpendingComponent.h"
#include "game/framework/text/TranslationService.h"
#include "game/framework/ui/UIMasterController.h"
#include "game/kingdom/KingdomManager.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/jobs/JobManager.h"
#include "game/kingdom/jobs/JobSettings.h"
#include "game/kingdom/panels/SlotCardControllerBase.h"

namespace tarnhold {

namespace {

/// The price is the minutes left to this power.
constexpr float PriceExponent = 0.47f;
constexpr TimeSpan PricingInterval{TimeSpan::TicksPerSecond};

} // namespace

DESCRIBE(HardCurrencyTimeSkip) {
    FIELDS(_slot, _hardCurrencySpending);
}

int HardCurrencyTimeSkip::PriceOf(const Job& job) {
    return ResourceManager::HardCurrencySubstitutionForTime(job.GetRemainingSeconds(), PriceExponent);
}

void HardCurrencyTimeSkip::OnEnable() {
    OnOffered();
    Refresh();
}

void HardCurrencyTimeSkip::OnUpdate() {
    Refresh();
}

void HardCurrencyTimeSkip::Refresh() {
    if (!_slot) throw std::runtime_error("No slot controller reference assigned");
    const BuildingController* building = _slot->GetBuildingController();
    const Job* job = building ? building->ActiveJob() : nullptr;
    if (!job || (job->GUID == _currentJob && IsPausing(_lastTime + PricingInterval, PricingInterval))) return;

    _currentJob = job->GUID;
    _lastTime = Clock::Now();
    // The backend answers later, when this card may be gone; the skip is owed all the same.
    const auto skip = [guid = job->GUID] { TimeSkip(guid); };
    const PopupManager& popups = *PopupManager::Instance;
    _hardCurrencySpending->Initialize(popups.PaymentConfirmationPopup, popups.ErrorMessagePopup, PriceOf(*job), skip,
                                      FailedTimeSkip, GetSourceId(*job), GetTimeSkipLocalization(*job),
                                      /*inventoryItemId=*/"",
                                      /*uniqueOwned=*/false);
}

std::string HardCurrencyTimeSkip::GetSourceId(const Job& job) const {
    const BuildingData& building = _slot->GetBuildingController()->BuildingData();
    return (job.IsUpgrade() ? NameOf(building.BuildingType) : NameOf(job.JobIdentifier)) +
           std::to_string(building.Tier);
}

std::string HardCurrencyTimeSkip::GetTimeSkipLocalization(const Job& job) const {
    const TextKey& name = job.Settings() ? job.Settings()->JobNameKey
                                         : _slot->GetBuildingController()->CurrentTier().BuildingNameInCurrentTierKey;
    return Translate(LocalizationKey::TimeSkip, Translate(name),
                     Utility::GetPrettyTime(TimeSpan::FromSeconds(job.GetRemainingSeconds())));
}

void HardCurrencyTimeSkip::TimeSkip(const std::string& jobGuid) {
    Job* job = JobManager::Instance->FindJob(jobGuid);
    if (!job) return;
    OnPaid();
    // Its own length makes a job overdue, unless the clock has been set back since it started: then it needs the
    // whole time it has left, or the gems would buy nothing and the skip would be offered again.
    job->SkipSeconds(std::max(job->GetJobLength(), job->GetRemainingSeconds()));
    KingdomManager::Instance->SaveKingdomData();
    if (UIMasterController::Instance) UIMasterController::Instance->UpdateUI();
}

} // namespace tarnhold
