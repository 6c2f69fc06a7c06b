#pragma once

#include "engine/Scene.h"
#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"
#include "game/framework/displays/ResourceAnimatorMap.h"

namespace tarnhold {

class Image;

NAMED_ENUM(ScalingMode, None, MinMax, MaxMin, PingPong);

/// Flies a resource's icons from where a reward was earned to the counter that receives it.
class ResourceAnimator final : public Component {
public:
    static void Describe(Schema<ResourceAnimator>& schema);

    /// One icon for each unit of `amount`, up to a limit. The two places are read during the call, so they may be
    /// hidden or destroyed right after it.
    void Play(int amount, ResourceType resourceType, const ResourceAnimatorMap& map);
    void Play(int amount, ResourceType resourceType, UiRect& start, UiRect& end);

private:
    void OnStart() override;
    Routine Stream(int count, Sprite sprite, Rect start, Vec2 end);
    void Launch(SceneObject& icon, Vec2 from, Vec2 to);
    Image* TakeIcon();
    Image* AddIcon();

    Template _iconTemplate;
    int _preSpawnAmount = 25;
    bool _allowSpawn = true;
    bool _randomizePositionInRect = true;
    /// Seconds of flight, and also the time over which the icons set off.
    float _duration = 2;
    bool _randomizeDuration = true;
    float _randomDurationThreshold = 0.1f;
    /// A named easing or a curve.
    Curve _ease;
    ScalingMode _iconScaling = ScalingMode::PingPong;
    Vec2 _iconScaleMin{0.5f};
    Vec2 _iconScaleMax{1.5f};
    Curve _iconScaleEase;
    int _iconLimit = 15;
    std::vector<Handle<Image>> _iconPool;
};

} // namespace tarnhold
