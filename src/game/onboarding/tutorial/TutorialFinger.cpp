#include "game/onboarding/tutorial/TutorialFinger.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/framework/popups/PopupManager.h"
#include "game/onboarding/dialogue/DialogueManager.h"
#include "game/onboarding/tutorial/AnimationParameters.h"

namespace tarnhold {
namespace {

/// The hand lies below and to the right of its tip, except within these shares of the screen's edges.
constexpr float RightEdge = 0.88f;
constexpr float BottomEdge = 0.18f;
/// Pixels between a tapped button's words and the fingertip, at the reference size.
constexpr float WordsClearance = 4;

/// The part of the drag animation during which the hand is pressed down and travels.
constexpr float TravelStart = 0.2f;
constexpr float TravelEnd = 0.8f;

Vec2 ScreenPointOf(SceneObject& object) {
    if (UiRect* rect = object.Get<UiRect>()) return rect->ScreenCentre();
    return Camera::Main()->WorldToScreen(object.Position());
}

/// Just off the words on a button, on the side that the hand hangs from, so that they stay readable.
Vec2 TapPointOf(SceneObject& target, bool handHangsBelow) {
    const Vec2 centre = ScreenPointOf(target);
    Label* label = target.Get<UiRect>() ? target.GetInChildren<Label>() : nullptr;
    if (!label || label->Text.empty()) return centre;
    const Rect words = Canvas::ToScreen(label->Object()).Bounds(label->TextBounds());
    const float clearance = WordsClearance * Canvas::ScreenScale();
    return {words.Centre().x, handHangsBelow ? words.Min.y - clearance : words.Max.y + clearance};
}

bool IsReachable(const SceneObject& target) {
    if (!target.IsActive() || DialogueManager::Instance->DialogueRunning()) return false;
    const PopupManager& popups = *PopupManager::Instance;
    return !popups.PopupsOpen() || target.IsWithin(popups.Object());
}

} // namespace

DESCRIBE(TutorialFinger) {
    FIELDS(_tip, _animator);
}

void TutorialFinger::OnLateUpdate() {
    const Prompt prompt = CurrentPrompt();
    if (prompt.Target && IsReachable(*prompt.Target))
        Show(prompt);
    else
        _tip->Object().SetActive(false);
}

TutorialFinger::Prompt TutorialFinger::CurrentPrompt() {
    std::erase_if(_interruptions, [](const SceneObject* target) { return !target || !target->IsActive(); });
    return _interruptions.empty() ? _prompt : Prompt{_interruptions.back()};
}

void TutorialFinger::Show(const Prompt& prompt) {
    SceneObject& hand = _tip->Object();
    if (std::exchange(_shownTarget, prompt.Target) != prompt.Target) hand.SetActive(false); // Resets the animator.
    if (!hand.IsActiveSelf()) {
        hand.SetActive(true);
        using enum AnimationParameters;
        _animator->SetBool(NameOf(prompt.Destination ? ActivateDrag : ActivateTap), true);
        _shownAt = Time::Now();
    }

    Vec2 point = ScreenPointOf(*prompt.Target);
    const Vec2 share = point / Vec2(Screen::Size());
    const bool hangsBelow = share.y >= BottomEdge;
    hand.SetLocalScale({share.x > RightEdge ? -1 : 1, hangsBelow ? 1 : -1});
    if (!prompt.Destination) point = TapPointOf(*prompt.Target, hangsBelow);
    if (prompt.Destination && _animator->StateLength() > 0) {
        const auto phase = static_cast<float>(std::fmod((Time::Now() - _shownAt) / _animator->StateLength(), 1));
        const float travelled = Eased(Ease::InOutSine, InverseLerp(TravelStart, TravelEnd, phase));
        point = Lerp(point, ScreenPointOf(*prompt.Destination), travelled);
    }
    _tip->MoveToScreenPoint(point);
}

} // namespace tarnhold
