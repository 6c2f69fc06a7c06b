/*
 * Declares the tracker row, which holds on to one quest and that quest's data between updates.
 * `Initialize` comes before `UpdateContents`, which does nothing without the data.
 */
#pragma once

#include "engine/Scene.h"
#include "game/framework/player/QuestIdentifier.h"

namespace tarnhold {

struct BaseQuestData;
class Image;
class Label;

/// One quest in the tracker.
class QuestSummaryRow final : public Component {
public:
    static void Describe(Schema<QuestSummaryRow>& schema);

    void Initialize(QuestIdentifier quest);
    QuestIdentifier Quest() const { return _quest; }
    void UpdateContents();
    void OnQuestSummaryRowTapped();

private:
    void UpdateTracker();
    std::string ProgressText() const;

    Handle<Image> _questIcon;
    Handle<Label> _questTitle;
    Handle<Label> _progressText;
    /// Holds the other two.
    Handle<SceneObject> _progressIconBase;
    Handle<SceneObject> _doneIcon;
    Handle<SceneObject> _newIcon;

    QuestIdentifier _quest{};
    // Null until `Initialize` has found the quest. The row only borrows the data and never frees
    // it.
    const BaseQuestData* _questData = nullptr;
};

} // namespace tarnhold
