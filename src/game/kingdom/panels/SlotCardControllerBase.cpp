/*
 * Keeps the part of a card that depends on its building's active job. The job is not stored here:
 * each refresh asks the building for it again through OwnJob. Subclasses decide in StandsFor which
 * job is theirs, and a building busy with another job makes the card restricted.
 */
#include "game/kingdom/panels/SlotCardControllerBase.h"

#include "engine/Widgets.h"
#include "engine/animation/Animator.h"
#include "game/framework/displays/TimeDisplayController.h"
#include "game/framework/popups/ErrorMessagePopup.h"
#include "game/framework/popups/PopupManager.h"
#include "game/framework/text/TranslationService.h"
#include "game/kingdom/buildings/BuildingController.h"
#include "game/kingdom/jobs/Job.h"
#include "game/kingdom/panels/HardCurrencyTimeSkip.h"

namespace tarnhold {

namespace {

constexpr float BusyMessageTime = 2;

} // namespace

DESCRIBE(SlotCardControllerBase) {
    FIELDS(CardTop, CardBottom, HardCurrencyTimeSkip, _cardName, _description, _cardIcon, _stateIcon, _restrictedIcon,
           _greenFill, _stateAnimator, _timeDisplay);
    OPERATIONS(OnClick);
}

// Null without a building, without an active job, or when that job is not this card's.
const Job* SlotCardControllerBase::OwnJob() const {
    const Job* job = _buildingController ? _buildingController->ActiveJob() : nullptr;
    return job && StandsFor(*job) ? job : nullptr;
}

bool SlotCardControllerBase::IsRestricted() const {
    return _buildingController && _buildingController->ActiveJob() && !OwnJob();
}

void SlotCardControllerBase::UpdateRemainingUpgradeTime() {
    const Job* job = OwnJob();
    UpdateRestrictedIconState();
    UpdateTimeRemainingMessage();
    CardBottom->SetActive(job != nullptr);
    // Without a job of its own the card also hides the skip offer, and the countdown is left
    // untouched.
    if (!job) return HardCurrencyTimeSkip->Object().SetActive(false);

    _timeDisplay->SetNoMoreTimeRemainingMessage(Translate(FinishedMessage()), /*updateInstantly=*/false);
    _timeDisplay->RemainingTime(job->EndTime());
}

void SlotCardControllerBase::UpdateRestrictedIconState() {
    _restrictedIcon->SetActive(IsRestricted());
}

void SlotCardControllerBase::UpdateTimeRemainingMessage() {
    const Job* job = OwnJob();
    // Also false without a job, so that a card stops blinking once its finished job is gone from
    // the building.
    const bool finished = job && job->JobExpired();
    _greenFill->SetActive(finished);
    _stateAnimator->SetBool("Blinking", finished);
}

void SlotCardControllerBase::SayBuildingIsBusy() {
    PopupManager::Instance->ErrorMessagePopup->ShowPopup(LocalizationKey::KingdomErrorBuildingInUse, BusyMessageTime);
}

} // namespace tarnhold
