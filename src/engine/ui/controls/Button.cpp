/*
 * Runs the click and shows the button held, grey or at rest. Pointer events only set `_held`;
 * `OnLateUpdate` turns it into the sunken look, so while held the button rises when the pointer
 * slides off and sinks when it slides back.
 */
#include "engine/ui/controls/Button.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace tarnhold {
namespace {

constexpr Vec2 SunkContentShift{0, -5};
constexpr float SunkScale = 0.93f;

} // namespace

DESCRIBE(Button) {
    schema.Base<PointerTarget>();
    FIELDS(OnClick, Interactable, Sinks);
    OPERATIONS(Click);
}

void Button::Click() {
    if (!IsTappable()) return;
    OnClicked();
    OnClick();
}

void Button::OnLateUpdate() {
    Frame().Look.Grey = !Interactable;
    ShowSunk(_held && Sinks && Interactable && Frame().Bounds().Contains(Frame().FromScreen(Input::PointerPosition())));
}

void Button::OnDisable() {
    // No late update follows to raise the button.
    _held = false;
    ShowSunk(false);
}

void Button::ShowSunk(bool sunk) {
    // Writing only on a change leaves `Look.Scale` to others, such as `PopIn`, in between.
    if (std::exchange(_sunk, sunk) == sunk) return;
    Image* face = Object().Get<Image>();
    const Sprite pressed = sunk && face && face->Sprite ? Sprite::Find(face->Sprite.Name() + "_pressed") : Sprite();
    if (face) face->PressedSprite = pressed;
    Frame().Look.ContentShift = pressed ? SunkContentShift : Vec2(0);
    Frame().Look.Scale = sunk && !pressed ? SunkScale : 1;
}

} // namespace tarnhold
