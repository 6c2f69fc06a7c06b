/*
 * Gathers the contacts that Box2D reports during a step and tells components about them
 * afterwards. `BeginContact`, `EndContact` and `SweepForTriggers` all go through `Note`, which
 * finds or makes the touch of two colliders and queues its key. `Deliver` empties that queue, and
 * `Settle` compares each touch's count with what listeners have already heard. The sweep belongs
 * between the step and `Deliver`, so that what it finds is told in the same round.
 */
#include "engine/physics/TouchTracker.h"

#include "engine/physics/PhysicsLayers.h"

namespace tarnhold {
namespace {

struct Notice {
    Callback Bit;
    void (Component::*Call)(const Contact&);
};

/// By trigger or not, then by phase.
constexpr Notice Notices[2][3] = {
    {{Callback::ContactBegin, &Component::OnContactBegin},
     {Callback::ContactStay, &Component::OnContactStay},
     {Callback::ContactEnd, &Component::OnContactEnd}},
    {{Callback::TriggerBegin, &Component::OnTriggerBegin},
     {Callback::TriggerStay, &Component::OnTriggerStay},
     {Callback::TriggerEnd, &Component::OnTriggerEnd}},
};

/// A body that moves less than this in a step cannot jump over anything.
constexpr float ShortestSweep = 0.1f;

/// Calls `visit` with each component that overrides `callback`, on the collider's object and on its body's.
template <class Visit>
void ForListeners(const Collider& collider, const Rigidbody* body, Callback callback, Visit visit) {
    // The second entry is null when the collider sits on its body's own object or has no body, so
    // no listener hears the same call twice.
    SceneObject* own = &collider.Object();
    for (const SceneObject* object : {own, body && &body->Object() != own ? &body->Object() : nullptr})
        // By index, because a listener may add components.
        for (size_t i = 0; object && i < object->Components().size(); ++i)
            if (Component& component = *object->Components()[i]; component.Overrides(callback)) visit(component);
}

// Box2D has already moved the body, so its shape is first put back by `movement` and then cast
// forward over the same way. It keeps the rotation it has at the end of the step.
bool PassesThrough(const b2Fixture& moving, Vec2 movement, const b2Fixture& other) {
    b2ShapeCastInput input;
    input.proxyA.Set(other.GetShape(), 0);
    input.proxyB.Set(moving.GetShape(), 0);
    input.transformA = other.GetBody()->GetTransform();
    input.transformB = moving.GetBody()->GetTransform();
    input.transformB.p -= ToBox2D(movement);
    input.translationB = ToBox2D(movement);
    b2ShapeCastOutput output;
    return b2ShapeCast(&output, &input);
}

} // namespace

// Serials outlast rebuilt fixtures, and ordering them makes the key independent of which fixture
// is named first: 7 and 3 give (3, 7) either way.
TouchTracker::Key TouchTracker::KeyOf(b2Fixture& first, b2Fixture& second) {
    return std::minmax(ColliderOf(first)._serial, ColliderOf(second)._serial);
}

// Tags and velocities are taken only when the touch is new, so later pairs of fixtures do not
// overwrite those of the first meeting.
TouchTracker::Touch& TouchTracker::Note(b2Fixture& first, b2Fixture& second) {
    const auto [entry, isNew] = _touches.try_emplace(KeyOf(first, second));
    if (isNew) {
        const auto party = [](b2Fixture& fixture) {
            Collider& collider = ColliderOf(fixture);
            return Party{&collider, collider.Object().Tag(), FromBox2D(fixture.GetBody()->GetLinearVelocity())};
        };
        entry->second.Parties = {party(first), party(second)};
        entry->second.IsTrigger = first.IsSensor() || second.IsSensor();
    }
    // Queued on every call; `Deliver` drops the duplicates.
    _changed.push_back(entry->first);
    return entry->second;
}

// Box2D calls this before it solves the contact, so the bodies still have the velocities with which they came.
void TouchTracker::BeginContact(b2Contact* contact) {
    Touch& touch = Note(*contact->GetFixtureA(), *contact->GetFixtureB());
    // Only the pair that raises the count to 1 sets the point. Sensors have no manifold points, so
    // a trigger's `Point` stays zero.
    if (++touch.Count > 1 || touch.IsTrigger) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    touch.Point = FromBox2D(manifold.points[0]);
}

// Only lowers the count. A collider rebuilt between two deliveries takes it from 1 to 0 and back
// to 1, and `Settle` then has nothing to tell.
void TouchTracker::EndContact(b2Contact* contact) {
    --Note(*contact->GetFixtureA(), *contact->GetFixtureB()).Count;
}

void TouchTracker::SweepForTriggers(const Rigidbody& body) {
    b2Body& moved = *body._body;
    // Relies on `_position` still being the place before the step, so the sweep must run before
    // that is updated.
    const Vec2 movement = FromBox2D(moved.GetPosition()) - body._position;
    if (Length(movement) < ShortestSweep) return;

    for (b2Fixture* own = moved.GetFixtureList(); own; own = own->GetNext()) {
        // Box2D keeps a fixture's bounds over its whole last movement, unless an impact cut that short.
        b2AABB path = own->GetAABB(0);
        // Joins the bounds before and after: a box now at 10 to 11 that moved by 4 is searched
        // from 6 to 11.
        path.Combine({path.lowerBound - ToBox2D(movement), path.upperBound - ToBox2D(movement)});
        ForFixturesIn(*moved.GetWorld(), path, [&](b2Fixture& other) {
            if (other.GetBody() == &moved || !(own->IsSensor() || other.IsSensor())) return;
            // The shape cast knows nothing of layers, so they are checked here.
            if (!PhysicsLayers::Get().Meet(ColliderOf(*own)._layer, ColliderOf(other)._layer)) return;
            // A pair that is already known needs no cast, and is left to the count that Box2D's
            // callbacks keep.
            if (!_touches.contains(KeyOf(*own, other)) && PassesThrough(*own, movement, other))
                Note(*own, other).IsSwept = true;
        });
    }
}

void TouchTracker::Deliver() {
    // Stays come before `Settle` adds new touches, so a touch gets its first stay one delivery
    // after its begin. One whose count fell to 0 gets its end instead. `at` finds every key
    // because `Settle` removes a touch from both containers together.
    for (const Key& key : _staying)
        if (const Touch& touch = _touches.at(key); touch.Count > 0) Tell(touch, Phase::Stay);

    // What listeners change from here on waits for the next step. Triggers go first: a shot is through them before
    // it is stopped by what lies behind.
    std::vector<Key> changed = std::exchange(_changed, {});
    // Sorting puts equal keys side by side for `unique`, and makes the order of calls depend on
    // serials rather than on the order of Box2D's reports.
    std::ranges::sort(changed);
    changed.erase(std::ranges::unique(changed).begin(), changed.end());
    std::ranges::stable_partition(changed, [this](const Key& key) {
        const auto entry = _touches.find(key);
        return entry != _touches.end() && entry->second.IsTrigger;
    });
    for (const Key& key : changed) Settle(key);
}

// Looks only at the final state. A touch that came and went within one step arrives unreported
// with a count of 0, and so gets its begin and its end in the same call.
void TouchTracker::Settle(Key key) {
    const auto entry = _touches.find(key);
    if (entry == _touches.end()) return;
    Touch& touch = entry->second;

    if (!std::exchange(touch.IsReported, true)) {
        // Asked once for each touch, so that later deliveries visit only those with a listener for
        // stays.
        if (WantsStay(touch)) _staying.push_back(key);
        Tell(touch, Phase::Begin);
    }
    if (std::exchange(touch.IsSwept, false)) {
        // Queued again without an end. By the next delivery Box2D has either raised the count, or
        // it is still 0 and the end follows.
        _changed.push_back(key);
    } else if (touch.Count == 0) {
        // Taken out of both containers before listeners run, so that a new contact they cause
        // starts a fresh touch.
        const Touch ended = std::move(touch);
        _touches.erase(entry);
        std::erase(_staying, key);
        Tell(ended, Phase::End);
    }
}

bool TouchTracker::WantsStay(const Touch& touch) {
    const Callback stay = touch.IsTrigger ? Callback::TriggerStay : Callback::ContactStay;
    bool wanted = false;
    for (const Party& party : touch.Parties)
        if (party.Shape) ForListeners(*party.Shape, party.Shape->_owner, stay, [&](Component&) { wanted = true; });
    return wanted;
}

void TouchTracker::Tell(const Touch& touch, Phase phase) {
    Tell(touch, touch.Parties[0], touch.Parties[1], phase);
    Tell(touch, touch.Parties[1], touch.Parties[0], phase);
}

void TouchTracker::Tell(const Touch& touch, const Party& own, const Party& other, Phase phase) {
    // Without its own collider there is no way to the listeners. Without the other, only the end
    // is told, with the stored tag.
    if (!own.Shape || (!other.Shape && phase != Phase::End)) return;

    // The trigger flag and the phase serve as indexes, so `Phase` must keep the order of the
    // columns in `Notices`.
    const Notice& notice = Notices[touch.IsTrigger][static_cast<int>(phase)];
    ForListeners(*own.Shape, own.Shape->_owner, notice.Bit, [&](Component& listener) {
        // Checked right before each call, because an earlier listener may have switched this one
        // off.
        if (!listener.IsActiveAndEnabled()) return;
        Contact contact{.OwnCollider = own.Shape,
                        .OtherCollider = other.Shape,
                        .OtherTag = other.Tag,
                        .OwnVelocity = own.Velocity,
                        .RelativeVelocity = other.Velocity - own.Velocity,
                        .Point = touch.Point};
        if (other.Shape) {
            contact.OtherBody = other.Shape->Body();
            contact.OtherObject = &other.Shape->Object();
            contact.OtherBodyObject = contact.OtherBody ? &contact.OtherBody->Object() : contact.OtherObject;
        }
        RunGuarded("a contact", [&] { (listener.*notice.Call)(contact); });
    });
}

} // namespace tarnhold
