#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Animator;
class BuildingController;
class HardCurrencyTimeSkip;
class Image;
class Job;
class Label;
class TextKey;
class TimeDisplayController;

/// A card in one of the kingdom's lists. While its job runs, a strip at its foot counts down and offers to skip.
class SlotCardControllerBase : public Component {
public:
    static void Describe(Schema<SlotCardControllerBase>& schema);

    virtual void UpdateCard() = 0;
    virtual void OnClick() = 0;
    /// Keeps the countdown, the blinking and the busy sign current.
    void UpdateRemainingUpgradeTime();
    /// The busy sign shows while the building works on a job that is not this card's.
    void UpdateRestrictedIconState();
    /// A finished job blinks and turns the card green.
    void UpdateTimeRemainingMessage();

    /// Null once a change of theme has replaced the building.
    BuildingController* GetBuildingController() const { return _buildingController; }
    /// The building is busy with a job that is not this card's.
    bool IsRestricted() const;

    /// What is tapped, and the strip with the countdown.
    Handle<SceneObject> CardTop;
    Handle<SceneObject> CardBottom;
    Handle<tarnhold::HardCurrencyTimeSkip> HardCurrencyTimeSkip;

protected:
    /// Whether the card stands for this job of its building.
    virtual bool StandsFor(const Job& job) const = 0;
    virtual TextKey FinishedMessage() const = 0;

    static void SayBuildingIsBusy();

    Handle<Label> _cardName;
    Handle<Label> _description;
    Handle<Image> _cardIcon;
    Handle<Image> _stateIcon;
    Handle<BuildingController> _buildingController;

private:
    const Job* OwnJob() const;

    Handle<SceneObject> _restrictedIcon;
    Handle<SceneObject> _greenFill;
    /// Takes the bool "Blinking".
    Handle<Animator> _stateAnimator;
    Handle<TimeDisplayController> _timeDisplay;
};

} // namespace tarnhold
