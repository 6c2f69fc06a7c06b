#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Image;
class Label;

/// Steps through a list with two arrows, wrapping at both ends.
class BaseSelectPanelController : public Component {
public:
    static void Describe(Schema<BaseSelectPanelController>& schema);

    /// `direction` is -1 or 1.
    void ChangeIndexArrowPressed(int direction);

    virtual void UpdateUI() = 0;
    virtual void OnValueChanged() = 0;
    virtual int GetMaxLength() const = 0;

protected:
    void ShowArrowsIfThereIsAChoice();

    Handle<Image> _currentImage;
    Handle<Label> _nameText;
    Handle<SceneObject> _selectionArrows;
    int _selectedIndex = 0;
};

} // namespace tarnhold
