#pragma once

#include "game/online/ads/PlayAd.h"

namespace tarnhold {

class GauntletBattleManager;

/// Lets a lost gauntlet battle be fought again.
class PlayAdOnGauntletContinue final : public PlayAd {
public:
    static void Describe(Schema<PlayAdOnGauntletContinue>& schema);

    PlayAdOnGauntletContinue() : PlayAd(RewardedAdSource::Gauntlet) {}

private:
    void OnRewardSuccess() override;
    /// The end screen stays as it is, without a message.
    void OnShowFail() override {}

    Handle<GauntletBattleManager> _battleManager;
};

} // namespace tarnhold
