/*
 * Keeps each collider's Box2D fixtures in step with its scene object. Most changes only mark the
 * collider stale through `Invalidate`, and the simulation calls `Rebuild` on the stale ones before
 * a step or query. `Rebuild` places the outline in the frame of its body, or of a static anchor
 * body of its own, and makes new fixtures only if something that they depend on has changed.
 * `LeaveWorld` undoes this, so fixtures, owner and anchor come and go together.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Simulation.h"

namespace tarnhold {
namespace {

/// Box2D cannot make a polygon, or give mass to a circle, that is much smaller.
constexpr float SmallestHalfSize = 0.01f;
/// Welded boxes that lie flush push each other for ever and never sleep.
constexpr float BoxInset = 0.02f;
// Holds for world units and radians alike, so that rounding in a chain of parents does not cost
// new fixtures.
constexpr float PlacementTolerance = 0.001f;

void WakeNeighbours(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        if (edge->contact->IsTouching()) edge->other->SetAwake(true);
}

} // namespace

DESCRIBE(PhysicsMaterial) {
    FIELDS(Friction, Bounciness);
}

DESCRIBE(Collider) {
    FIELDS(_trigger, _offset, _material);
}

Rigidbody* Collider::Body() const {
    // The stored owner counts only while the collider is fresh. After a reparenting the tree is
    // searched until `Rebuild` has run.
    return _owner && !_isStale ? _owner : Object().GetInParents<Rigidbody>();
}

Rect Collider::Bounds() const {
    const Outline outline = Measure(glm::abs(Object().Scale()));
    // Half the extent of the turned box on each world axis. A half size of (2, 1) turned by 90
    // degrees gives (0, 2) + (1, 0) = (1, 2). The radius adds the same on every side.
    const Vec2 reach = glm::abs(Object().Right()) * outline.HalfSize.x + glm::abs(Object().Up()) * outline.HalfSize.y;
    return Rect::Around(Centre(), (reach + outline.Radius) * 2.0f);
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    if (std::exchange(_material, material) == material) return;
    // `Placement` knows nothing of the material, so without this flag `Rebuild` would keep the old
    // fixtures.
    _mustRebuild = true;
    Invalidate();
}

void Collider::OnEnable() {
    // Given once, so that a collider keeps its age when it is disabled and enabled again.
    if (_serial == 0) _serial = Simulation::Get().NextSerial();
    Invalidate();
}

void Collider::OnDisable() {
    LeaveWorld();
}

void Collider::OnMoved() {
    // When the simulation moves the owner, the collider goes along and its place within the body
    // stays the same.
    if (!Simulation::Get().IsMoving(_owner)) Invalidate();
}

void Collider::OnLayerChanged() {
    _mustRebuild = true;
    Invalidate();
}

void Collider::Invalidate() {
    // Notes a collider once however often it changes. An inactive one is passed over, because
    // `OnEnable` invalidates it again.
    if (_isStale || !IsActiveAndEnabled()) return;
    _isStale = true;
    Simulation::Get().NoteStale(*this);
}

// Angles are compared modulo half a turn, after which every outline covers itself: 0.1 and 0.1 +
// Pi count as equal.
bool Collider::Placement::IsCloseTo(const Placement& other) const {
    return Distance(Centre, other.Centre) < PlacementTolerance &&
           Distance(Shape.HalfSize, other.Shape.HalfSize) < PlacementTolerance &&
           std::abs(Shape.Radius - other.Shape.Radius) < PlacementTolerance &&
           std::abs(std::remainder(Angle - other.Angle, Pi)) < PlacementTolerance;
}

// Every outline is symmetric, so mirroring only shows in where its centre ends up.
Collider::Placement Collider::PlaceOn(const SceneObject& holder) const {
    // Takes the holder's pose out of the centre. With a holder at (2, 0) turned by 90 degrees, a
    // centre at (2, 3) becomes (3, 0). Scale stays in the outline, since a Box2D body has none.
    return {Measure(glm::abs(Object().Scale())), Rotated(Centre() - holder.Position(), -holder.Rotation()),
            (Object().Rotation() - holder.Rotation()) * DegreesToRadians};
}

void Collider::Rebuild() {
    // Cleared before any early return, or a collider that leaves here could never be noted again.
    _isStale = false;
    Rigidbody* owner = Object().GetInParents<Rigidbody>();
    // An owner that is not enabled has no Box2D body yet; its `OnEnable` invalidates the colliders
    // below it again.
    if (!IsActiveAndEnabled() || (owner && !owner->_body)) return LeaveWorld();

    const Placement placement = PlaceOn(owner ? owner->Object() : Object());
    const Outline& shape = placement.Shape;
    // Comes before the size check, because comparisons with NaN are false and could let such a
    // shape through to Box2D.
    if (!IsFinite(placement.Centre) || !IsFinite(shape.HalfSize) || !IsFinite({shape.Radius, placement.Angle})) {
        Log::Error("Refused a collider that is not finite for {}", Object().Path());
        return SetEnabled(false);
    }
    if (std::min(shape.HalfSize.x, shape.HalfSize.y) + shape.Radius < SmallestHalfSize) return LeaveWorld();

    // The exchange stands first so that the flag is cleared whichever reason applies. `_placement`
    // is the one last built, not last seen, so small changes add up until they count.
    if (std::exchange(_mustRebuild, false) || _fixtures.empty() || owner != _owner ||
        !placement.IsCloseTo(_placement)) {
        // Must run while `_owner` is still the old one, which has to drop this collider from its
        // list.
        LeaveWorld();
        _layer = PhysicsLayers::Get().IndexOf(Object().Layer());
        _placement = placement;
        _owner = owner;
        if (owner) {
            owner->_colliders.push_back(this);
            // Only marked here: `ApplyChanges` works out the mass once, after all stale colliders
            // are rebuilt.
            owner->_massIsStale = true;
            Simulation::Get().NoteStale(*owner);
        } else {
            const b2BodyDef definition;
            _anchor = Simulation::Get().World().CreateBody(&definition);
        }
        CreateFixtures(owner ? *owner->_body : *_anchor);
    }
    // Also runs when the fixtures were kept, since a collider that merely moved has the same
    // placement within its anchor. The first call wakes what touched it before, the second what it
    // reaches now.
    if (_anchor) {
        _anchor->SetTransform(ToBox2D(Object().Position()), Object().Rotation() * DegreesToRadians);
        WakeNeighbours(*_anchor);
        WakeSleepersInReach();
    }
}

// Box2D tests no contact between a sleeping body and a static one, however that one moves or grows.
void Collider::WakeSleepersInReach() const {
    const Rect bounds = Bounds();
    ForFixturesIn(Simulation::Get().World(), {ToBox2D(bounds.Min), ToBox2D(bounds.Max)}, [this](b2Fixture& fixture) {
        if (PhysicsLayers::Get().Meet(_layer, ColliderOf(fixture)._layer)) fixture.GetBody()->SetAwake(true);
    });
}

void Collider::CreateFixtures(b2Body& body) {
    b2FixtureDef definition;
    definition.isSensor = _trigger;
    definition.friction = Clamp(_material.Friction, 0, b2_maxFloat);
    definition.restitution = Clamp(_material.Bounciness, 0, b2_maxFloat);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    const auto add = [&](const b2Shape& shape) {
        definition.shape = &shape;
        _fixtures.push_back(body.CreateFixture(&definition));
    };
    const auto addBox = [&](Vec2 halfSize) {
        // A solid box of half size 0.5 on a body becomes 0.48, while triggers and colliders
        // without a body keep 0.5. The lower limit keeps the inset from turning a thin box inside
        // out.
        halfSize = glm::max(halfSize - (_owner && !_trigger ? BoxInset : 0), SmallestHalfSize);
        b2PolygonShape box;
        box.SetAsBox(halfSize.x, halfSize.y, ToBox2D(_placement.Centre), _placement.Angle);
        add(box);
    };
    const auto addCircle = [&](Vec2 offset) {
        b2CircleShape circle;
        circle.m_radius = _placement.Shape.Radius;
        circle.m_p = ToBox2D(_placement.Centre + Rotated(offset, _placement.Angle * RadiansToDegrees));
        add(circle);
    };

    // No radius makes a plain box, and no half size a circle. Otherwise a half size of (1, 0) with
    // radius 0.5 makes a box of half size (1, 0.5), before the inset, and circles at (1, 0) and
    // (-1, 0).
    const auto [halfSize, radius] = _placement.Shape;
    if (radius == 0) {
        addBox(halfSize);
    } else if (Length(halfSize) < SmallestHalfSize) {
        addCircle(Vec2(0));
    } else {
        addBox(halfSize.x > halfSize.y ? Vec2(halfSize.x, radius) : Vec2(radius, halfSize.y));
        addCircle(halfSize);
        addCircle(-halfSize);
    }
    body.SetAwake(true);
}

void Collider::LeaveWorld() {
    // No fixtures means neither anchor nor owner, so a repeated call does nothing.
    if (_fixtures.empty()) return;
    b2Body& body = *_fixtures.front()->GetBody();
    // Sleepers would neither fall nor find out that a rebuilt shape still touches them.
    WakeNeighbours(body);

    if (_anchor) {
        // Destroying the anchor destroys its fixtures too, so they are not removed one by one.
        Simulation::Get().World().DestroyBody(std::exchange(_anchor, nullptr));
    } else {
        for (b2Fixture* fixture : _fixtures) body.DestroyFixture(fixture);
        std::erase(_owner->_colliders, this);
        std::exchange(_owner, nullptr)->ApplyMass();
    }
    _fixtures.clear();
}

} // namespace tarnhold
