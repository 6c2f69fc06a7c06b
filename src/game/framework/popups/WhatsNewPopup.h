#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Label;
class LocalizedText;

/// Collects a block of notes for each version that an update passes, and shows them once, the newest first, under a
/// title that names the version now installed.
class WhatsNewPopup final : public Component {
public:
    static void Describe(Schema<WhatsNewPopup>& schema);

    /// Adds a line to the block being written; its first line is the version.
    void Add(std::string_view text);
    /// Finishes the block with `text`, and puts it before the earlier ones.
    void End(std::string_view text = "\n");
    /// Does nothing when there are no notes.
    void Show();

private:
    void OnDisable() override;

    Handle<LocalizedText> _title;
    Handle<Label> _content;
    std::string _finishedBlocks;
    std::string _currentBlock;
};

} // namespace tarnhold
