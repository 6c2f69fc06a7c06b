/*
 * Keeps all tweens in one list that owns them, while `Tween` is a handle that may outlast its
 * entry. `Run` adds an entry with default settings, and the chained calls then change it in place,
 * in time for its first step in `UpdateAll`. Stopping only marks an entry; it is erased after the
 * loop, so a tween may stop itself from its own callback.
 */
#include "engine/animation/Tween.h"

namespace tarnhold {

struct RunningTween final : Tracked {
    bool IsOver() const { return Stopped || !Owner.IsAlive(); }
    void Advance(float seconds);

    LifeId Owner;
    std::function<void(float)> Apply;
    std::function<void()> Finished;
    Curve Easing;
    float Duration = 0;
    float Delay = 0;
    double Elapsed = 0;
    int Passes = 1;
    bool TurnsBack = false;
    bool Paused = false;
    bool Stopped = false;
};

namespace {

std::vector<std::unique_ptr<RunningTween>>& Running() {
    // Never destroyed: at exit, what tracks their lives may be gone already.
    static auto& tweens = *new std::vector<std::unique_ptr<RunningTween>>;
    return tweens;
}

template <class T>
Tween Between(SceneObject& object, void (SceneObject::*set)(T), T from, T to, float seconds) {
    // The plain reference holds because the object is also the owner, whose life is checked before
    // each call.
    return Tween::Run(object, seconds, [=, &object](float t) { (object.*set)(LerpUnclamped(from, to, t)); });
}

} // namespace

void RunningTween::Advance(float seconds) {
    Elapsed += seconds;
    if (Elapsed < Delay) return;

    // With a set number of passes, a tween without duration is over at once, and nothing is
    // divided by 0.
    const double passes = Duration > 0 ? (Elapsed - Delay) / Duration : std::abs(Passes);
    const bool isLast = Passes != Tween::Forever && passes >= Passes;
    // With duration 0.5, delay 0.1 and 0.75 elapsed, 1.3 passes are done: pass 1 at progress 0.3,
    // or 0.7 when it turns back. The last pass ends at exactly 1, however far the frame
    // overshoots.
    const int pass = isLast ? Passes - 1 : FloorToInt(passes);
    const float progress = isLast ? 1 : static_cast<float>(passes - pass);
    // Set before the callbacks, so that they find the tween ended, and it does not run again if
    // one throws.
    Stopped = isLast;
    Apply(Easing.Evaluate(TurnsBack && pass % 2 == 1 ? 1 - progress : progress));
    if (isLast && Finished) Finished();
}

Tween::Tween(RunningTween* tween) : _tween(tween) {}

Tween Tween::Run(const Tracked& owner, float seconds, std::function<void(float)> apply) {
    // The list holds pointers, so this reference stays good when the list grows.
    RunningTween& tween = *Running().emplace_back(std::make_unique<RunningTween>());
    tween.Owner = owner.Life();
    tween.Duration = seconds;
    tween.Apply = std::move(apply);
    return Tween(&tween);
}

Tween Tween::Move(SceneObject& object, Vec2 position, float seconds) {
    return Between(object, &SceneObject::SetPosition, object.Position(), position, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec2 position, float seconds) {
    return Between(object, &SceneObject::SetLocalPosition, object.LocalPosition(), position, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec2 scale, float seconds) {
    return Between(object, &SceneObject::SetLocalScale, object.LocalScale(), scale, seconds);
}

Tween Tween::Rotate(SceneObject& object, float degrees, float seconds) {
    return Between(object, &SceneObject::SetLocalRotation, object.LocalRotation(), degrees, seconds);
}

Tween Tween::With(Curve easing) const {
    if (_tween) _tween->Easing = std::move(easing);
    return *this;
}

Tween Tween::After(float delaySeconds) const {
    if (_tween) _tween->Delay = delaySeconds;
    return *this;
}

Tween Tween::Repeat(int passes) const {
    if (_tween) _tween->Passes = passes;
    return *this;
}

Tween Tween::PingPong(int passes) const {
    // An even number of passes ends at the start value, an odd one at the end value.
    if (_tween) _tween->TurnsBack = true;
    return Repeat(passes);
}

Tween Tween::Then(std::function<void()> callback) const {
    if (_tween) _tween->Finished = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    return _tween && !_tween->IsOver();
}

void Tween::Stop() const {
    if (_tween) _tween->Stopped = true;
}

void Tween::Pause() const {
    if (_tween) _tween->Paused = true;
}

void Tween::Resume() const {
    if (_tween) _tween->Paused = false;
}

void Tween::Rewind() const {
    if (!IsRunning()) return;
    Pause();
    // A delay counts from the beginning again after `Resume`.
    _tween->Elapsed = 0;
    _tween->Apply(_tween->Easing.Evaluate(0));
}

Wait Tween::operator co_await() const {
    // Waits on a copy of the handle, as the awaited `Tween` is often a temporary. Stopping the
    // tween or losing its owner ends the wait too.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

void Tween::UpdateAll() {
    auto& tweens = Running();
    // A tween that a callback starts begins in the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i)
        if (RunningTween& tween = *tweens[i]; !tween.IsOver() && !tween.Paused)
            RunGuarded("a tween", [&] { tween.Advance(Time::Delta()); });
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
}

} // namespace tarnhold
