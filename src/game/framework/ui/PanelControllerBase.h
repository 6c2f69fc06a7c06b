#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Button;
class Image;

/// A panel that `UIMasterController` knows about. On being enabled a panel calls `Initialize` if `_initialize` is set.
class PanelControllerBase : public Component {
public:
    static void Describe(Schema<PanelControllerBase>& schema);

    virtual void UpdateContent() = 0;
    virtual void UpdateEverySecond() = 0;
    /// Registers the panel.
    virtual void Initialize();
    virtual void UpdateAcceptButtonStatus(bool buttonIsActive);
    virtual void UpdateTaskInfo() {}
    /// Lays the cards out at once, for code that reads their positions in the same frame.
    virtual void RebuildLayout();

    /// The parent of the panel's cards.
    Handle<SceneObject> CardPanel;
    Template CardTemplate;
    bool IsRestrictivePanel = true;

protected:
    bool _initialize = true;
    Handle<Button> _acceptButton;
    /// Tinted in one of the two colours, if set.
    Handle<Image> _acceptButtonImage;
    Color _buttonIsActiveColor;
    Color _buttonIsDeActiveColor;
};

} // namespace tarnhold
