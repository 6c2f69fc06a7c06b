// The shared popups of the kingdom layer, which the popup manager holds but cannot name.

#include "game/framework/popups/PopupManager.h"
#include "game/kingdom/rewards/GenericRewardsPopup.h"
#include "game/kingdom/store/ui/BundleOfferPopup.h"

namespace tarnhold {
namespace {

void DescribeKingdomPopups(Schema<PopupManager>& schema) {
    FIELDS(BundleOfferPopup, GenericRewardsPopup);
}

[[maybe_unused]] const bool Registered = (PopupManager::DescribeLaterPopups(&DescribeKingdomPopups), true);

} // namespace
} // namespace tarnhold
