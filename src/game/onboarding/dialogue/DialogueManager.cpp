/*
 * Plays a script line by line: `StartDialogue` picks it and shows the first line, and later
 * presses reach `ShowNextDialogue` through `OnUpdate`. A set `_activeDialogue` is what counts as
 * running, so `DialogueEnd` must clear it before another script can start.
 */
#include "game/onboarding/dialogue/DialogueManager.h"

#include "engine/input/Input.h"
#include "game/framework/text/TranslationService.h"
#include "game/onboarding/dialogue/AvatarController.h"
#include "game/onboarding/dialogue/DialogueBox.h"

namespace tarnhold {

DESCRIBE(DialogueManager) {
    FIELDS(Dialogues, _storyCanvas, _leftDialogue, _middleDialogue, _rightDialogue, _avatarController);
    // Late, so that the press which closes a dialogue still finds the world covered.
    schema.UpdateOrder(100);
}

void DialogueManager::OnCreate() {
    if (InitializeSingleton()) _storyCanvas->SetActive(false);
}

void DialogueManager::OnUpdate() {
    // A press that has just started a dialogue must not skip its first line.
    if (Input::PointerWentDown() && Time::Frame() != _startFrame) ShowNextDialogue();
}

void DialogueManager::StartDialogue(DialogueType type, OnProgressDialogueCallback callback) {
    if (DialogueRunning()) return;
    const auto script = std::ranges::find(Dialogues, type, &DialogueConfiguration::DialogueType);
    if (script == Dialogues.end()) {
        Log::Error("There is no script for the dialogue {}", type);
        return;
    }
    _activeDialogue = *script;
    _textIndex = -1;
    _startFrame = Time::Frame();
    _progressCallback = std::move(callback);
    _avatarController->HideBoth();
    ShowNextDialogue();
}

Routine DialogueManager::Play(DialogueType type) {
    if (type == DialogueType::Undefined) co_return;
    const auto isQuiet = [] { return !Instance->DialogueRunning(); };
    // `StartDialogue` ignores calls while a dialogue runs, hence this wait. If the type has no
    // script, nothing starts and the second wait finds it quiet.
    co_await Until(isQuiet);
    Instance->StartDialogue(type);
    co_await Until(isQuiet);
}

void DialogueManager::ShowNextDialogue() {
    if (!DialogueRunning()) return;
    // A callback that fails must not leave the story canvas over the game for good.
    const auto report = [callback = _progressCallback](const DialogueLine* line) {
        // Calls the lambda's own copy, since a callback that ends the dialogue clears
        // `_progressCallback` while it is still running.
        if (callback) RunGuarded("a dialogue's callback", [&] { callback(line); });
    };
    // With three lines, the press after index 2 ends the dialogue. An empty script compares -1
    // with -1 and ends at once.
    if (_textIndex >= std::ssize(_activeDialogue->DialogueLines) - 1) {
        report(nullptr);
        DialogueEnd();
        return;
    }

    const DialogueLine& line = _activeDialogue->DialogueLines[static_cast<size_t>(++_textIndex)];
    _storyCanvas->SetActive(true);
    _avatarController->ShowSpeakerOf(line);
    HideBoxes();
    BoxAt(line.DialoguePosition).Show(Translate(line.LineKey));
    report(&line);
    if (line.ActivateThis) line.ActivateThis.Instantiate();
}

void DialogueManager::DialogueEnd() {
    HideBoxes();
    _avatarController->HideBoth();
    _storyCanvas->SetActive(false);
    _activeDialogue = nullptr;
    _progressCallback = {};
}

void DialogueManager::HideBoxes() {
    for (DialogueBox* box : {_leftDialogue, _middleDialogue, _rightDialogue}) {
        box->Wipe();
        box->Hide();
    }
}

DialogueBox& DialogueManager::BoxAt(Position position) const {
    if (position == Position::Middle) return *_middleDialogue;
    return position == Position::Left ? *_leftDialogue : *_rightDialogue;
}

} // namespace tarnhold
