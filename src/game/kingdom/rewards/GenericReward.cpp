/*
 * Fills a popup entry's labels and icon from an item, and registers the table of templates.
 */
#include "game/kingdom/rewards/GenericReward.h"

#include "engine/Widgets.h"

namespace tarnhold {

DESCRIBE(GenericReward) {
    FIELDS(_value, _icon, _name, _onLoadReward);
}

void GenericReward::LoadReward(const GenericRewardItem& item) {
    _value->Object().SetActive(item.ShowAmount);
    _value->Text = fmt::format("+{}", item.Amount);
    if (item.Icon) _icon->Sprite = item.Icon;
    if (!item.Name.empty()) _name->Text = item.Name;
    // Comes last, so that whatever it runs finds the entry already filled in.
    _onLoadReward();
}

DESCRIBE(GenericRewards) {
    FIELDS(_rewards);
}

} // namespace tarnhold
