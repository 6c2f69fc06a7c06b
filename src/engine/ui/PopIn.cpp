#include "engine/ui/PopIn.h"

#include "engine/animation/Ease.h"

namespace tarnhold {
namespace {

/// The share of the duration in which the object fades in.
constexpr float FadeShare = 0.45f;

} // namespace

DESCRIBE(PopIn) {
    schema.Base<Widget>();
    FIELDS(From, Duration, Wait, Fades);
    OPERATIONS(Play);
}

void PopIn::Play() {
    _elapsed = 0;
    Show();
}

void PopIn::OnLateUpdate() {
    if (_elapsed > Wait + Duration) return;
    _elapsed += Time::Delta();
    Show();
}

void PopIn::Show() {
    const float progress = Duration > 0 ? Clamp01((_elapsed - Wait) / Duration) : 1;
    Frame().Look.Scale = LerpUnclamped(From, 1.0f, Eased(Ease::OutBack, progress));
    Frame().Look.Alpha = Fades ? Clamp01(progress / FadeShare) : 1;
}

} // namespace tarnhold
