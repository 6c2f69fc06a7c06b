/*
 * Holds the typed characters and a caret, and shows them through a label. While editing,
 * `OnUpdate` applies the frame's input events, then reports a change, then checks whether Enter,
 * the back key or a press elsewhere ends the editing. `Input::SetTyping` is switched together with
 * `_editing`. The caret must stay between 0 and the number of characters, which the edits rely on.
 */
#include "engine/ui/controls/InputField.h"

#include "core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace tarnhold {
namespace {

constexpr double BlinkPeriod = 1;
constexpr Vec2 CaretHalfWidth{1.2f, 0};
/// Before the game's own updates, so that a back key that ends the editing closes nothing else.
constexpr int BeforeTheGame = -1000;

} // namespace

DESCRIBE(InputField) {
    schema.Base<PointerTarget>();
    schema.UpdateOrder(BeforeTheGame);
    FIELDS(OnEndEdit, OnChanged, OnBeginEdit, MaxLength, _label, _placeholder);
    OPERATIONS(SetText, BeginEditing, EndEditing);
}

std::string InputField::Text() const {
    return EncodeUtf8(_characters);
}

void InputField::SetText(const std::string& text) {
    _characters = DecodeUtf8(text);
    MoveCaretToEnd();
    Show();
}

void InputField::BeginEditing() {
    MoveCaretToEnd();
    if (_editing || !IsActiveAndEnabled()) return;
    _editing = true;
    _lastInputTime = Time::RealNow();
    Input::SetTyping(true);
    Show();
    OnBeginEdit();
}

void InputField::EndEditing() {
    // Clearing the flag first makes a second call do nothing, even one from an `OnEndEdit`
    // handler.
    if (!std::exchange(_editing, false)) return;
    Input::SetTyping(false);
    Show();
    OnEndEdit(Text());
}

void InputField::OnTap() {
    // The first tap only starts the editing, with the caret at the end; later ones place it.
    if (_editing)
        _caret =
            std::min(_label->CharacterNear(_label->Frame().FromScreen(Input::PointerPosition())), _characters.size());
    else
        BeginEditing();
}

void InputField::OnUpdate() {
    if (!_editing) return;
    // Compared as a whole, so moving the caret, or typing and erasing within one frame, reports no
    // change.
    const std::u32string before = _characters;
    for (const InputEvent& event : Input::Events()) {
        if (const auto* typed = std::get_if<TextTyped>(&event)) Insert(typed->Characters);
        if (const auto* pressed = std::get_if<KeyPressed>(&event)) Press(pressed->Which);
    }
    if (_characters != before) {
        Show();
        OnChanged(Text());
    }
    const bool pressedElsewhere = Input::PointerWentDown() && !Frame().Contains(Input::PointerPosition());
    if (pressedElsewhere || Input::WentDown(InputKey::Enter) || Input::BackWentDown()) {
        Input::Consume(InputKey::Back);
        EndEditing();
    }
}

void InputField::Insert(std::string_view typed) {
    _lastInputTime = Time::RealNow();
    for (const char32_t character : DecodeUtf8(typed)) {
        // Typed characters past the limit are dropped one by one. `SetText` asks neither
        // `MaxLength` nor `Validator`.
        if (IsLayoutControl(character) || std::ssize(_characters) >= MaxLength) continue;
        if (!Validator || Validator(_characters, character)) _characters.insert(_caret++, 1, character);
    }
}

void InputField::Press(InputKey key) {
    _lastInputTime = Time::RealNow();
    switch (key) {
    case InputKey::Backspace:
        // In "abc" with the caret at 2 this removes the b and leaves the caret at 1.
        if (_caret > 0) _characters.erase(--_caret, 1);
        break;
    // With the caret at the end of the text this erases nothing.
    case InputKey::Delete: _characters.erase(_caret, 1); break;
    case InputKey::Left: _caret -= _caret > 0 ? 1 : 0; break;
    case InputKey::Right: _caret = std::min(_caret + 1, _characters.size()); break;
    case InputKey::Home: _caret = 0; break;
    case InputKey::End: MoveCaretToEnd(); break;
    case InputKey::Back:
    case InputKey::Enter: break;
    }
}

void InputField::Show() {
    if (_label) _label->Text = Text();
    // The hint stays until something is typed, so that a field that opens ready for typing does not stand empty.
    if (_placeholder) _placeholder->SetActive(_characters.empty());
}

void InputField::Draw(Painter& painter, const DrawStyle&) {
    // Each input restarts the blink, so the caret stays lit during typing: it shows at 0.3
    // seconds, is gone at 0.7 and is back at 1.2.
    if (!_editing || std::fmod(Time::RealNow() - _lastInputTime, BlinkPeriod) > BlinkPeriod / 2) return;
    const Rect caret = _label->CaretAt(_caret);
    // The caret is in the label's space, not the field's, so the label's transformation is used.
    painter.FillRect({caret.Min - CaretHalfWidth, caret.Max + CaretHalfWidth}, Canvas::ToScreen(_label->Object()),
                     _label->Color);
}

} // namespace tarnhold
