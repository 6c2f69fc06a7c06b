#pragma once

#include "engine/Scene.h"
#include "game/framework/displays/ResourceAnimatorMap.h"
#include "game/framework/resources/BattleResultState.h"

namespace tarnhold {

class Animator;
class Camera;
class Image;
class Label;
class SpriteList;

/// Tells how a battle ended and what it brought, over a celebration that has a camera of its own.
class BattleResultScreen final : public Component {
public:
    static void Describe(Schema<BattleResultScreen>& schema);

    /// Shows the screen and the celebration's stage.
    void Open();
    void Close();

    /// The banner, the title and the fanfare. Shows the screen, but starts a celebration only after `Open`.
    void ShowOutcome(BattleResultState outcome);
    /// Takes the cue of the celebration back, a frame after `ShowOutcome`.
    void Settle();

    /// The first line under the banner.
    void ShowSummary(std::string text);
    /// Counts the three amounts up, and flies the two gains to their counters. They have been granted already.
    void DisplayBattleRewards(int chestPoints, int experience, int spiritPointsSpent);

private:
    struct RewardLine;

    Routine AnimateReward(Handle<Label> label, RewardLine line);
    void FlyToCounter(ResourceType type, int amount) const;

    Handle<SceneObject> _battleEndCanvas;
    Handle<Animator> _rewardEffect;
    Handle<Camera> _rewardCamera;
    Handle<Image> _victoryBanner;
    /// Victory, draw, defeat.
    const SpriteList* _victoryBannerSpriteList = nullptr;
    Handle<Label> _battleResultText;
    Handle<Label> _winStreakText;
    Handle<Label> _chestRewardText;
    Handle<Label> _experienceRewardText;
    Handle<Label> _spiritConsumptionText;
    std::vector<ResourceAnimatorMap> _resourceAnimatorMaps;
};

} // namespace tarnhold
