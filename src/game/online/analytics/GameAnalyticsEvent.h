#pragma once

#include "core/Enum.h"

namespace tarnhold {

/// The templates of the design events' keys: "_" stands for ":", and the digits are placeholders.
NAMED_ENUM(GameAnalyticsEvent, Battle0_Start_PlayerTheme_1, Battle0_1_BotName_2, Battle0_1_PvP, Battle0_1_SecondsPlayed,
           Chest_Open, Chest_Offer_0, Chest_AdClaim_0, Chest_Claim_0, Chest_Menu_Open, Chest_RewardPosition_0_1,
           Castle_Building, Item_Merge_0, Store_Entered, Credits_Entered, Forum_Entered, Feedback_Entered,
           SoftCurrencyOffer_Purchased_0, Advertisement_0_1_Shown, Advertisement_0_1_AttemptedToShow,
           Advertisement_0_1_ShowFailed, Advertisement_0_FailedToLoad, Advertisement_0_1_Clicked, AfkReward_Shown,
           HardCurrency_Confirmation_Shown_0, HardCurrency_Confirmation_Declined_0,
           HardCurrency_Confirmation_Confirmed_0, HardCurrency_Insufficient_Pressed_0,
           SoftCurrency_Insufficient_Pressed_0, SoftCurrency_Confirmation_Shown_0, SoftCurrency_Confirmation_Declined_0,
           SoftCurrency_Confirmation_Confirmed_0, Chest_Reroll, Chest_RerollOffer_0, Advertisement_0_1_ButtonClicked);

/// The member's name with every "_" turned into ":".
std::string GetGameAnalyticsEventKey(GameAnalyticsEvent event);

/// Replaces every "0" by the first value, then every "1" by the second, and so on. Only the last value may hold digits.
std::string FormatEventKey(std::string key, const std::vector<std::string>& values);

std::string TransformToFacebookAnalyticsKey(std::string_view key);

} // namespace tarnhold
