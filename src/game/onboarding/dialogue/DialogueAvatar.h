#pragma once

#include "engine/Scene.h"
#include "engine/render/Sprite.h"

namespace tarnhold {

class Image;
class Label;

/// The portrait and the name plate on one side of the story canvas.
class DialogueAvatar final : public Component {
public:
    static void Describe(Schema<DialogueAvatar>& schema);

    /// The name is shown as it is written, whatever tags it holds; an empty one gets no plate.
    void Show(Sprite portrait, std::string name);
    /// For the one who listens.
    void Dark();
    void Hide();

private:
    Handle<SceneObject> _frame;
    Handle<Image> _portrait;
    Handle<Label> _name;
    /// The share of its brightness that a darkened portrait loses.
    float _darken = 0.5f;
};

} // namespace tarnhold
