#pragma once

#include "game/kingdom/panels/SlotCardControllerBase.h"

namespace tarnhold {

class JobSettings;

/// A task's card in the list of tasks.
class TaskSlotCardController final : public SlotCardControllerBase {
public:
    static void Describe(Schema<TaskSlotCardController>& schema);

    void Initialize(BuildingController& building, const JobSettings& task);

    void UpdateCard() override;
    void OnClick() override;
    /// The building's job is this card's task.
    bool JobIsCurrentActiveJob() const;

private:
    bool StandsFor(const Job& job) const override;
    TextKey FinishedMessage() const override;

    /// The task's length with one worker.
    Handle<Label> _length;
    /// For a reward of items, which has no inline picture.
    Handle<Image> _rewardIcon;

    const JobSettings* _jobSettings = nullptr;
};

} // namespace tarnhold
