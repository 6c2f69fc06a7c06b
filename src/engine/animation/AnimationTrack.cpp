/*
 * Binds written keys to one property of one object, then writes their value at a given time to it,
 * blended if asked. An object that has gone is skipped when posing.
 */
#include "engine/animation/AnimationTrack.h"

namespace tarnhold {

AnimationTrack::AnimationTrack(std::string_view target, const Value& keys, Ease defaultEase, Cast& cast,
                               Reader& reader) {
    // `Door.alpha` splits at its last dot. Without a dot, `npos + 1` wraps to 0, so the whole text
    // is the property and the object is `self`.
    const size_t dot = target.rfind('.');
    const std::string_view propertyName = target.substr(dot + 1);
    _property = AnimatedProperty::Find(propertyName);
    if (!_property) keys.Fail(fmt::format("'{}' cannot be animated", propertyName));

    Value objectName = dot == target.npos ? "self" : target.substr(0, dot);
    objectName.Place = keys.Place;
    const auto object = FromValue<Handle<SceneObject>>(objectName, reader);
    const auto known = std::ranges::find_if(cast, [&](const auto& member) { return member->Object == object.Get(); });
    _target = known != cast.end() ? *known : cast.emplace_back(new AnimatedObject{object});

    try {
        // The value read is dropped; this only makes a missing component fail while loading, at
        // the place of the keys.
        Present();
    } catch (const std::logic_error& missingComponent) {
        keys.Fail(missingComponent.what());
    }
    _keys.Read(keys, propertyName == "active" ? Ease::Step : defaultEase, _property->Read);
}

void AnimationTrack::Apply(float time, float weight) const {
    const Sample sample = _keys.Evaluate(time);
    Set(weight < 1 ? Lerp(_blendStart, sample, weight) : sample);
}

void AnimationTrack::Set(Sample sample) const {
    if (_target->Object) _property->Set(*_target, sample);
}

} // namespace tarnhold
