/*
 * Sends pooled icons one after another from one screen area to a point. Play limits the count and
 * starts Stream, which takes an icon, launches it and waits before the next; Launch leaves flight
 * and scaling to tweens. An icon's active flag is also its pool state: inactive means free, so
 * switching it off on landing gives it back.
 */
#include "game/framework/displays/ResourceAnimator.h"

#include "engine/Widgets.h"
#include "engine/animation/Tween.h"
#include "game/framework/displays/ResourceSettings.h"

namespace tarnhold {

DESCRIBE(ResourceAnimator) {
    FIELDS(_iconTemplate, _preSpawnAmount, _allowSpawn, _randomizePositionInRect, _duration, _randomizeDuration,
           _randomDurationThreshold, _ease, _iconScaling, _iconScaleMin, _iconScaleMax, _iconScaleEase, _iconLimit);
}

// Fills the pool ahead of use; icons that an earlier Play has added count towards the amount.
void ResourceAnimator::OnStart() {
    while (std::ssize(_iconPool) < _preSpawnAmount) AddIcon();
}

void ResourceAnimator::Play(int amount, ResourceType resourceType, const ResourceAnimatorMap& map) {
    // Both points of the map must be set, as they are dereferenced here.
    Play(amount, resourceType, *map.StartPoint, *map.EndPoint);
}

void ResourceAnimator::Play(int amount, ResourceType resourceType, UiRect& start, UiRect& end) {
    const int count = std::min(amount, _iconLimit);
    // Also keeps a count of zero away from the division in Stream.
    if (count <= 0) return;
    StartRoutine(Stream(count, ResourceSettings::IconOf(resourceType), start.ScreenRect(), end.ScreenCentre()));
}

Routine ResourceAnimator::Stream(int count, Sprite sprite, Rect start, Vec2 end) {
    for (int i = 0; i < count; ++i) {
        Image* icon = TakeIcon();
        // With no icon free, this turn is dropped without a wait and the next is tried at once.
        if (!icon) continue;
        icon->Sprite = sprite;
        Random& random = Random::Decoration();
        // A share of the start area on each axis; 0.5 on both is its centre.
        const Vec2 share = _randomizePositionInRect ? Vec2{random.Float(), random.Float()} : Vec2(0.5f);
        Launch(icon->Object(), start.Min + share * start.Size(), end);
        // Spreads the departures over the duration: 10 icons in 2 seconds leave 0.2 seconds apart.
        co_await RealSeconds(_duration / static_cast<float>(count));
    }
}

void ResourceAnimator::Launch(SceneObject& icon, Vec2 from, Vec2 to) {
    const float spread = _randomizeDuration ? _randomDurationThreshold : 0;
    // With a duration of 2 and a threshold of 0.1, a flight takes between 1.9 and 2.1 seconds.
    const float seconds = _duration + Random::Decoration().Float(-spread, spread);
    icon.SetActive(true);
    icon.Require<UiRect>().MoveToScreenPoint(from);
    Tween::Move(icon, to, seconds).With(_ease).Then([&icon] { icon.SetActive(false); });

    if (_iconScaling == ScalingMode::None) return icon.SetLocalScale(Vec2(1));
    const bool shrinks = _iconScaling == ScalingMode::MaxMin;
    // There and back are two passes that share the flight time, so in a 2-second flight the icon
    // grows for one second and shrinks for one.
    const int passes = _iconScaling == ScalingMode::PingPong ? 2 : 1;
    icon.SetLocalScale(shrinks ? _iconScaleMax : _iconScaleMin);
    Tween::Scale(icon, shrinks ? _iconScaleMin : _iconScaleMax, seconds / static_cast<float>(passes))
        .With(_iconScaleEase)
        .PingPong(passes);
}

Image* ResourceAnimator::TakeIcon() {
    for (Image* icon : _iconPool)
        if (!icon->Object().IsActiveSelf()) return icon;
    if (_allowSpawn) return AddIcon();
    Log::Info("No pool objects available for animator");
    return nullptr;
}

Image* ResourceAnimator::AddIcon() {
    Image* icon = _iconPool.emplace_back(_iconTemplate.Instantiate<Image>(&Object()));
    // Starts out free; Launch activates it when it is used.
    icon->Object().SetActive(false);
    return icon;
}

} // namespace tarnhold
