#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Action.h"
#include "engine/ui/controls/PointerTarget.h"

namespace tarnhold {

class Label;

/// One line of text that the player types. Enter, the back key, a press elsewhere or hiding it ends the editing.
class InputField final : public PointerTarget {
public:
    static void Describe(Schema<InputField>& schema);

    /// UTF-8.
    std::string Text() const;
    /// Asks no validator and runs no action.
    void SetText(const std::string& text);

    bool IsEditing() const { return _editing; }
    /// Puts the caret at the end.
    void BeginEditing();
    void EndEditing();
    void MoveCaretToEnd() { _caret = _characters.size(); }

    /// These two get the text.
    Action OnEndEdit;
    Action OnChanged;
    Action OnBeginEdit;
    /// In characters.
    int MaxLength = 64;
    /// Asked about each typed or pasted character, with the text so far; false refuses it.
    std::function<bool(std::u32string_view text, char32_t character)> Validator;

    bool IsTappable() const override { return IsActiveAndEnabled(); }

private:
    void OnEnable() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override { EndEditing(); }
    void OnTap() override;
    void Draw(Painter& painter, const DrawStyle& style) override;
    void Press(InputKey key);
    void Insert(std::string_view typed);
    void Show();

    Handle<Label> _label;
    /// Shown while there is no text.
    Handle<SceneObject> _placeholder;
    std::u32string _characters;
    size_t _caret = 0;
    bool _editing = false;
    double _lastInputTime = 0;
};

} // namespace tarnhold
