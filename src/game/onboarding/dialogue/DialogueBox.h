#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Label;

/// A speech bubble of the story canvas.
class DialogueBox final : public Component {
public:
    static void Describe(Schema<DialogueBox>& schema);

    void Show(std::string text);
    void Hide();
    void Wipe();

private:
    Handle<Label> _text;
};

} // namespace tarnhold
