#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/kingdom/rewards/GenericRewardItem.h"
#include "game/online/backend/PlayFabResponse.h"

#include <deque>

namespace tarnhold {

/// Redeems promotional codes with the backend, and grants what the redeemed items stand for.
class CouponManager final : public ImmortalSingletonBase<CouponManager> {
public:
    static void Describe(Schema<CouponManager>& schema);

    static constexpr const char* RedeemCodeSource = "RedeemCode";

    using Rewards = std::deque<GenericRewardItem>;

    /// Blocks the screen until the backend answers. `success` gets what has been granted, to show it.
    void UseRedeemCoupon(const std::string& couponCode, std::function<void(const Rewards&)> success,
                         std::function<void(const PlayFabError&)> failure);

    /// Brings a typed code to the form "abc-defg-hij", as far as that is possible.
    static std::string ValidateCouponFormat(std::string_view code);

    /// Whether that form occurs anywhere in the code.
    static bool CouponIsValid(const std::string& code);
};

} // namespace tarnhold
