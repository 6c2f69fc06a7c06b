#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/onboarding/dialogue/DialogueConfiguration.h"

namespace tarnhold {

class AvatarController;
class DialogueBox;

/// Plays one dialogue at a time over whatever is on screen, a line to each press.
class DialogueManager final : public ImmortalSingletonBase<DialogueManager> {
public:
    static void Describe(Schema<DialogueManager>& schema);

    /// Gets each line as it is shown and then null, while the dialogue still counts as running.
    using OnProgressDialogueCallback = std::function<void(const DialogueLine*)>;

    /// Shows the first line. Ignored while another dialogue runs; a type without a script is logged as an error.
    void StartDialogue(DialogueType type, OnProgressDialogueCallback callback = {});
    bool DialogueRunning() const { return _activeDialogue != nullptr; }
    /// What a press does: shows the next line, or ends the dialogue after its last.
    void ShowNextDialogue();
    /// Closes the running dialogue without telling its callback.
    void DialogueEnd();

    /// Waits for any dialogue that runs, plays this one and waits for its end. `Undefined` takes no time.
    static Routine Play(DialogueType type);

    std::vector<const DialogueConfiguration*> Dialogues;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void HideBoxes();
    DialogueBox& BoxAt(Position position) const;

    Handle<SceneObject> _storyCanvas;
    Handle<DialogueBox> _leftDialogue;
    Handle<DialogueBox> _middleDialogue;
    Handle<DialogueBox> _rightDialogue;
    Handle<AvatarController> _avatarController;

    const DialogueConfiguration* _activeDialogue = nullptr;
    /// The line shown; -1 before the first.
    int64_t _textIndex = -1;
    int64_t _startFrame = 0;
    OnProgressDialogueCallback _progressCallback;
};

} // namespace tarnhold
