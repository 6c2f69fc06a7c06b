/*
 * Emits, ages and draws particles whose motion is never stored, only computed from their age at
 * each draw. `Play` enters the system in `Particles::Alive`, and `Particles::Update` then calls
 * `Advance`, which drops expired particles before `Emit` adds new ones. `_streams` runs parallel
 * to `Emitters`, index by index. `DrawParticle` rolls the same dice from the particle's seed in
 * every frame, so the order of its rolls is part of how an effect looks.
 */
#include "engine/render/ParticleSystem.h"

#include "core/Random.h"
#include "engine/render/Emitter.h"
#include "engine/render/Painter.h"
#include "engine/render/Particles.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {
namespace {

/// In front of castles and shots.
constexpr int DefaultSortingOrder = 50;
/// Bounds what a jump of the object, or a slip in the data, can cost.
constexpr int MostParticlesOfAnEmitter = 500;
/// Flashes and shock waves are soft and brief, and not worth a large picture at each size that they pass through.
constexpr float LargestParticlePicture = 180;

// The stops are spread evenly, the first at 0 and the last at 1, and there must be at least one.
// With three stops, a `t` of 0.75 gives place 1.5, halfway between the second and the third.
template <class T>
T Sample(const std::vector<T>& stops, float t) {
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    return index + 1 < stops.size() ? Lerp(stops[index], stops[index + 1], place - std::floor(place)) : stops.back();
}

/// What drag leaves, after some time, of a starting speed of one and of an acceleration of one.
struct Flight {
    // `Distance` is also the speed that an acceleration of one has built up, which `DrawParticle`
    // uses for gravity. With a drag of 2 after a time of 1, they are about 0.14, 0.43 and 0.28.
    float Speed, Distance, Fall;

    Flight(float drag, float time) : Speed(1), Distance(time), Fall(time * time / 2) {
        // Keeps the values without drag, which the divisions below could not give for zero.
        if (drag <= 0) return;
        Speed = std::exp(-drag * time);
        Distance = (1 - Speed) / drag;
        Fall = (time - Distance) / drag;
    }
};

} // namespace

DESCRIBE(ParticleSystem) {
    schema.Base<Drawable>();
    FIELDS(Emitters, Tint, Amount, Scale, Duration, Loop, PlayOnEnable, Upright);
    OPERATIONS(Play, Stop, Clear);
}

ParticleSystem::ParticleSystem() {
    SortingOrder = DefaultSortingOrder;
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
    // Without a last position the first `Emit` sees no travel, so an object moved between two
    // plays leaves no trail across the gap.
    _lastPosition.reset();
    // A system that is still listed must not be entered twice, or it would advance twice a frame.
    if (!std::exchange(_listed, true)) Particles::Alive().emplace_back(this);
}

void ParticleSystem::Clear() {
    for (Stream& stream : _streams) stream.Particles.clear();
}

int ParticleSystem::ParticleCount() const {
    size_t count = 0;
    for (const Stream& stream : _streams) count += stream.Particles.size();
    return static_cast<int>(count);
}

Affine ParticleSystem::CurrentFrame() const {
    Pose pose = Object().DrawnPose();
    pose.Scale *= Scale;
    if (Upright) pose.Rotation = 0;
    return Affine::Of(pose);
}

void ParticleSystem::Advance(float seconds) {
    // `Emit` indexes the streams by emitter, so their number has to match first.
    _streams.resize(Emitters.size());
    const double now = Time::Now();
    // Done even after `Stop`, so that the last particles run out and `IsAlive` can become false.
    for (Stream& stream : _streams)
        std::erase_if(stream.Particles,
                      [now](const Particle& particle) { return now >= particle.Birth + particle.Life; });
    if (_playing) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    const Affine frame = CurrentFrame();
    const Vec2 travel = frame.Origin - _lastPosition.value_or(frame.Origin);
    _lastPosition = frame.Origin;
    const float before = std::exchange(_time, _time + seconds);
    // Counts the bursts due by `time`. With a delay of 0.5 and a loop of 2, that is 1 at 0.6 and 2
    // at 2.6. A burst fires when the count rises within a step.
    const auto burstsUpTo = [&](float time, float delay) {
        if (time <= delay) return 0;
        return Loop && Duration > 0 ? CeilToInt((time - delay) / Duration) : 1;
    };

    bool moreToCome = Loop || _time < Duration;
    for (size_t i = 0; i < Emitters.size(); ++i) {
        const Emitter& emitter = *Emitters[i];
        Stream& stream = _streams[i];
        // Keeps an effect playing past its `Duration` until the last delay is over, or a late
        // burst would never fire.
        moreToCome |= _time <= emitter.Delay;

        if (emitter.Burst > 0 && burstsUpTo(_time, emitter.Delay) > burstsUpTo(before, emitter.Delay)) {
            // A small `Amount` still leaves one particle: 4 * 0.1 rounds to 0 and is raised to 1.
            const int count = std::clamp(RoundToInt(emitter.Burst * double{Amount}), 1, MostParticlesOfAnEmitter);
            for (int n = 0; n < count; ++n) stream.Add(emitter, frame, 0);
        }

        // Testing `before` lets the step that crosses `Duration` still emit. Without a loop, a
        // `Duration` of 0 means that rates emit nothing.
        if (_time <= emitter.Delay || (!Loop && before >= Duration)) continue;
        const float due = (emitter.Rate * seconds + emitter.RateOverDistance * Length(travel)) * Amount;
        stream.Owed = Clamp(stream.Owed + due, 0, MostParticlesOfAnEmitter);
        // Each is born where and when it fell due, so that a fast object leaves an even trail.
        while (stream.Owed >= 1) {
            // With nothing owed before and 2.5 due, the two particles are born 0.6 and 0.2 of the
            // step ago, and 0.5 stays owed.
            const float ago = Clamp01(--stream.Owed / due);
            stream.Add(emitter, {frame.X, frame.Y, frame.Origin - travel * ago}, seconds * ago);
        }
    }
    _playing = moreToCome;
}

void ParticleSystem::Stream::Add(const Emitter& emitter, const Affine& frame, float age) {
    if (Particles.size() >= MostParticlesOfAnEmitter) return;
    Random& random = Random::Decoration();
    Particles.push_back({frame, Time::Now() - age, emitter.Life.At(random.Float()), random.Next()});
}

void ParticleSystem::Draw(Painter& painter, const Affine& worldToScreen) {
    const Affine frame = CurrentFrame();
    // The lists can differ in length when `Emitters` has changed since the last `Advance`.
    for (size_t i = 0; i < std::min(_streams.size(), Emitters.size()); ++i)
        for (const Particle& particle : _streams[i].Particles)
            DrawParticle(painter, worldToScreen, *Emitters[i], particle,
                         Emitters[i]->Attached ? frame : particle.Frame);
}

void ParticleSystem::DrawParticle(Painter& painter, const Affine& worldToScreen, const Emitter& emitter,
                                  const Particle& particle, const Affine& frame) const {
    const auto age = static_cast<float>(Time::Now() - particle.Birth);
    const float progress = age / particle.Life;
    // A roll added, removed or moved changes all the rolls after it.
    Random dice(particle.Seed);

    const Sprite sprite = dice.Pick(emitter.Sprites);
    Color color = dice.Pick(emitter.Colors) * Sample(emitter.Shades, progress);
    if (emitter.Tinted) color = color * Tint;
    color.A *= Sample(emitter.Fade, progress);

    // `Area` is the full extent around `Offset`, as `Spread` is the full angle: 60 reaches 30 to
    // either side. The braces fix the order of the two rolls.
    const Vec2 start = emitter.Offset + emitter.Area * Vec2{dice.Float(-0.5f, 0.5f), dice.Float(-0.5f, 0.5f)};
    const Vec2 heading =
        Rotated({1, 0}, emitter.Direction + emitter.Spread * dice.Float(-0.5f, 0.5f) + emitter.Swirl * age);
    const float radius = emitter.Radius.At(dice.Float());
    const float speed = emitter.Speed.At(dice.Float());
    const Flight flight(emitter.Drag, age);
    const float scale = Length(frame.X);
    // Added outside the frame so that it pulls down whatever the rotation, and therefore scaled by
    // hand.
    const Vec2 gravity(0, -emitter.Gravity * scale);
    const Vec2 position = frame.Apply(start + heading * (radius + speed * flight.Distance)) + gravity * flight.Fall;

    // `Size` sets the longer side: at 1, a sprite of 200 by 100 becomes 1 by 0.5.
    const Vec2 size = sprite.Size() * (emitter.Size.At(dice.Float()) / std::max(sprite.Size().x, sprite.Size().y));
    Affine pose = frame;
    if (emitter.FaceTravel) {
        const Vec2 velocity = frame.ApplyToDirection(heading) * (speed * flight.Speed) + gravity * flight.Distance;
        // A velocity of zero has no direction to normalise, so the heading stands in.
        pose.X = Normalized(velocity == Vec2(0) ? frame.ApplyToDirection(heading) : velocity) * scale;
        pose.Y = {-pose.X.y, pose.X.x};
    } else {
        const float angle = emitter.Angle.At(dice.Float());
        pose = frame * Affine::Of({.Rotation = angle + emitter.Spin.At(dice.Float()) * age});
    }
    pose.Origin = position;

    const Vec2 grown = size * Sample(emitter.Growth, progress);
    // Puts the pivot on the pose's origin, so that the picture turns and grows around it.
    const Vec2 corner = -grown * sprite.Pivot();
    painter.DrawSprite(
        sprite, {corner, corner + grown}, worldToScreen * pose,
        {.Tint = color, .Additive = emitter.Additive, .Sliced = false, .MostPixels = LargestParticlePicture});
}

} // namespace tarnhold
