/*
 * Declares the icon that stands for one stage, and the statuses it can be drawn in.
 */
#pragma once

#include "engine/Scene.h"
#include "game/kingdom/quests/QuestData.h"

namespace tarnhold {

class Image;

NAMED_ENUM(QuestProgressDisplayStatus, Completed, Active, Upcoming, Locked);

/// One stage in the quest popup.
class QuestDetailProgressDisplayIcon final : public Component {
public:
    static void Describe(Schema<QuestDetailProgressDisplayIcon>& schema);

    // Sets the whole look, so one icon can serve another stage or quest later.
    void Refresh(QuestProgressDisplayStatus status, QuestProgressDisplayIcon icon);

private:
    Handle<Image> _iconBase;
    Handle<Image> _progressIcon;
    Handle<SceneObject> _edgeHighlight;
    Handle<SceneObject> _checkmark;
};

} // namespace tarnhold
