#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Image;
class Label;

/// The part of the task dialog that tells what the chosen workers achieve. `ManagePanelController` fills it.
class WorkersInfoPanel final : public Component {
public:
    static void Describe(Schema<WorkersInfoPanel>& schema);

    Handle<Label> Time;
    /// The reward of a normal task, or the chance of a tavern task.
    Handle<Label> Text;
    /// For a tavern task: the chance as a bar, and the reward.
    Handle<Image> Fill;
    Handle<Image> Icon;
    Handle<Label> Count;
};

} // namespace tarnhold
