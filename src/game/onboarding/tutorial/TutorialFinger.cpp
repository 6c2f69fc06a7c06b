#include "game/onboarding/tutorial/TutorialFinger.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"

namespace tarnhold {
namespace {

/// The hand lies below and to the right of its tip, except within these shares of the screen's edges.
constexpr float RightEdge = 0.88f;
constexpr float BottomEdge = 0.22f;

/// The part of the drag animation during which the hand is pressed down and travels.
constexpr float TravelStart = 0.2f;
constexpr float TravelEnd = 0.8f;

Vec2 ScreenPointOf(SceneObject& object) {
    if (UiRect* rect = object.Get<UiRect>()) return rect->ScreenCentre();
    return Camera::Main()->WorldToScreen(object.Position());
}

} // namespace

DESCRIBE(TutorialFinger) {
    FIELDS(_tip, _animator);
}

void TutorialFinger::PointAt(SceneObject& target, AnimationParameters gesture, SceneObject* destination) {
    if (_target == &target && _gesture == gesture && _destination == destination) return;
    Hide();
    _target = &target;
    _destination = destination;
    _gesture = gesture;
}

void TutorialFinger::Hide() {
    _target = nullptr;
    _tip->Object().SetActive(false);
}

void TutorialFinger::OnLateUpdate() {
    SceneObject& hand = _tip->Object();
    if (!_target || !_target->IsActive()) {
        hand.SetActive(false);
        return;
    }
    if (!hand.IsActiveSelf()) {
        hand.SetActive(true);
        _animator->SetBool(NameOf(_gesture), true);
        _shownAt = Time::Now();
    }

    Vec2 point = ScreenPointOf(*_target);
    const Vec2 share = point / Vec2(Screen::Size());
    hand.SetLocalScale({share.x > RightEdge ? -1 : 1, share.y < BottomEdge ? -1 : 1});
    if (_destination && _animator->StateLength() > 0) {
        const auto phase = static_cast<float>(std::fmod((Time::Now() - _shownAt) / _animator->StateLength(), 1));
        const float travelled = Eased(Ease::InOutSine, InverseLerp(TravelStart, TravelEnd, phase));
        point = Lerp(point, ScreenPointOf(*_destination), travelled);
    }
    _tip->MoveToScreenPoint(point);
}

} // namespace tarnhold
