/*
 * Draws one stage of the quest popup from its status and icon, setting highlight, checkmark and
 * tints afresh on each call.
 */
#include "game/kingdom/quests/QuestDetailProgressDisplayIcon.h"

#include "engine/Widgets.h"
#include "game/kingdom/quests/QuestDataStore.h"

namespace tarnhold {

DESCRIBE(QuestDetailProgressDisplayIcon) {
    FIELDS(_iconBase, _progressIcon, _edgeHighlight, _checkmark);
}

void QuestDetailProgressDisplayIcon::Refresh(QuestProgressDisplayStatus status, QuestProgressDisplayIcon icon) {
    using enum QuestProgressDisplayStatus;
    constexpr Color Faint = Color::White().WithAlpha(0.5f);
    _edgeHighlight->SetActive(status == Active);
    _checkmark->SetActive(status == Completed);
    _iconBase->Tint = status == Active ? Color::White() : Faint;
    // A completed stage gets a clear icon, which leaves the checkmark to speak for it. Locked also
    // ends in the clear tint, but without a checkmark.
    _progressIcon->Tint = status == Active ? Color::White() : status == Upcoming ? Faint : Color::Clear();
    _progressIcon->Sprite = QuestDataStore::Reference().GetQuestProgressIconOrDefault(icon);
}

} // namespace tarnhold
