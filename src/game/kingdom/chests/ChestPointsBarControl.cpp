/*
 * Compares the points on display with the points owned each frame, and starts a glide when they
 * differ noticeably. `_chestPoints` holds what is displayed, so a glide sets out from there.
 */
#include "game/kingdom/chests/ChestPointsBarControl.h"

#include "engine/Widgets.h"
#include "game/framework/core/Utility.h"
#include "game/framework/resources/ResourceManager.h"

namespace tarnhold {

namespace {

constexpr float GlideTime = 1;
constexpr float SmallestChange = 0.01f;

float OwnedPoints() {
    return static_cast<float>(PlayerResourceData::Current().ChestPoints);
}

} // namespace

DESCRIBE(ChestPointsBarControl) {
    FIELDS(_fillBar, _chestPointsText, _deltaCurve);
}

void ChestPointsBarControl::OnEnable() {
    Show(OwnedPoints());
}

void ChestPointsBarControl::OnUpdate() {
    if (!_glide.IsRunning() && !Utility::TestFloatEquals(_chestPoints, OwnedPoints(), SmallestChange))
        _glide = StartRoutine(Glide());
}

Routine ChestPointsBarControl::Glide() {
    const float start = _chestPoints;
    for (float time = Time::Delta(); time < GlideTime; time += Time::Delta()) {
        // The target is read anew each frame, so points earned on the way are included: halfway
        // along the curve from 100, the bar shows 150 for 200 owned, or 200 if that has become
        // 300.
        Show(Lerp(start, OwnedPoints(), _deltaCurve.Evaluate(time / GlideTime)));
        co_await NextFrame();
    }
    // Lands on the exact value, wherever the curve ends.
    Show(OwnedPoints());
}

void ChestPointsBarControl::Show(float points) {
    _chestPoints = points;
    const int whole = TruncateToInt(points);
    const int cap = ResourceManager::MaxTreasurePoints();
    _fillBar->FillAmount = Clamp01(static_cast<float>(whole) / static_cast<float>(cap));
    _chestPointsText->Text = fmt::format("{} / {}", whole, cap);
}

} // namespace tarnhold
