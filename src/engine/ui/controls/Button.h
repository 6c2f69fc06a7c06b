#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/controls/PointerTarget.h"

namespace tarnhold {

/// Runs `OnClick` when tapped. While held it sinks: the `Image` on its object shows the sprite's "_pressed" twin, or
/// the whole button shrinks a little when there is none. Disabling the component deafens it without turning it grey.
class Button : public PointerTarget {
public:
    static void Describe(Schema<Button>& schema);

    /// Does what a tap does; nothing unless `IsTappable`.
    void Click();

    Action OnClick;
    /// False turns the button grey and deaf.
    bool Interactable = true;
    /// False keeps it still under the finger: for large or invisible areas.
    bool Sinks = true;

    bool IsTappable() const override { return Interactable && IsActiveAndEnabled(); }

protected:
    virtual void OnClicked() {}

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void OnPointerDown(Vec2) override { _held = true; }
    void OnPointerUp() override { _held = false; }
    void OnTap() override { Click(); }
    void ShowSunk(bool sunk);

    bool _held = false;
    bool _sunk = false;
};

} // namespace tarnhold
