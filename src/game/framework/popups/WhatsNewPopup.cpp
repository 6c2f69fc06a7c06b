#include "game/framework/popups/WhatsNewPopup.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"

namespace tarnhold {

DESCRIBE(WhatsNewPopup) { FIELDS(_content); }

void WhatsNewPopup::Add(std::string_view text) {
    const bool isVersion = _currentBlock.empty();
    _currentBlock += isVersion ? fmt::format("<size=135%><b><color=bad>{}</color></b></size>\n", text) : fmt::format("{}\n", text);
}

void WhatsNewPopup::End(std::string_view text) { _finishedBlocks.insert(0, std::exchange(_currentBlock, {}).append(text)); }

void WhatsNewPopup::Show() {
    if (_finishedBlocks.empty()) return;
    _content->Text = Trim(_finishedBlocks);
    Object().SetActive(true);
}

void WhatsNewPopup::OnDisable() {
    _finishedBlocks.clear();
    _currentBlock.clear();
}

} // namespace tarnhold
