/*
 * Builds the notes as one marked-up string, block by block, and hands it to the label when shown.
 * A block reaches the player only after `End` has moved it to the finished text.
 */
#include "game/framework/popups/WhatsNewPopup.h"

#include "core/Strings.h"
#include "engine/ui/Label.h"
#include "game/framework/save/SaveLoadManager.h"
#include "game/framework/text/LocalizedText.h"

namespace tarnhold {

DESCRIBE(WhatsNewPopup) {
    FIELDS(_title, _content);
}

void WhatsNewPopup::Add(std::string_view text) {
    // An empty block means that this line is the heading; later lines become bullets, and blank
    // ones a bare line break.
    if (_currentBlock.empty())
        _currentBlock = fmt::format("<size=135%><b><color=bad>{}</color></b></size>\n", text);
    else
        _currentBlock += Trim(text).empty() ? "\n" : fmt::format("<color=bad>•</color> {}\n", text);
}

void WhatsNewPopup::End(std::string_view text) {
    // The exchange empties the current block, so the next `Add` starts a new heading.
    _finishedBlocks.insert(0, std::exchange(_currentBlock, {}).append(text));
}

void WhatsNewPopup::Show() {
    if (_finishedBlocks.empty()) return;
    _title->SetParameters(SaveLoadManager::GameVersion());
    // The notes are shown as a message, which starts blank.
    Object().SetActive(true);
    _content->Text = Trim(_finishedBlocks);
}

void WhatsNewPopup::OnDisable() {
    _finishedBlocks.clear();
    _currentBlock.clear();
}

} // namespace tarnhold
