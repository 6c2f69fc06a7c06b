#include "engine/ui/controls/PointerRouter.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace tarnhold {
namespace {

/// How far a press must travel to be a drag, in canvas units.
constexpr float DragThreshold = 10;

std::vector<Handle<PointerTarget>> TargetsOn(const SceneObject* object) {
    std::vector<Handle<PointerTarget>> targets;
    if (!object) return targets;
    for (const auto& component : object->Components())
        if (auto* target = dynamic_cast<PointerTarget*>(component.get()); target && target->IsActiveAndEnabled())
            targets.emplace_back(target);
    return targets;
}

template <class Message>
void Tell(const SceneObject* object, Message message) {
    for (const auto& target : TargetsOn(object))
        if (target) RunGuarded("a pointer event", [&] { message(*target); });
}

/// The nearest target on or above the object that `takes` answers true for.
template <class Question>
PointerTarget* Offer(const SceneObject* object, Question takes) {
    for (; object; object = object->Parent())
        for (const auto& target : TargetsOn(object))
            if (takes(*target)) return target;
    return nullptr;
}

} // namespace

SceneObject* PointerRouter::Claimant(SceneObject* hit) {
    for (; hit; hit = hit->Parent())
        for (const auto& component : hit->Components())
            if (const auto* target = dynamic_cast<PointerTarget*>(component.get()); target && target->ClaimsTaps())
                return hit;
    return nullptr;
}

void PointerRouter::Tap(SceneObject& object) {
    Tell(&object, [](PointerTarget& target) {
        target.OnPointerDown(target.Frame().ScreenCentre());
        target.OnPointerUp();
        target.OnTap();
    });
}

void PointerRouter::Dispatch() {
    const Vec2 point = Input::PointerPosition();
    RunGuarded("a pointer event", [&] {
        if (Input::PointerWentDown()) Press(point);
        if (Input::PointerHeld() || Input::PointerWentUp()) Move(point);
        if (Input::PointerWentUp()) Release(point);
        if (Input::Wheel() != Vec2(0))
            Offer(Ui::TargetAt(point), [](PointerTarget& target) { return target.OnWheel(Input::Wheel()); });
    });
}

void PointerRouter::Press(Vec2 point) {
    LetGo();
    _dragged = nullptr;
    _hit = Ui::TargetAt(point);
    _pressed = Claimant(_hit);
    for (const SceneObject* object = _hit; object; object = object->Parent())
        Tell(object, [](PointerTarget& target) { target.OnPressWithin(); });
    Tell(_pressed, [point](PointerTarget& target) { target.OnPointerDown(point); });
}

void PointerRouter::Move(Vec2 point) {
    const Vec2 travel = point - Input::PressPosition();
    if (_hit && Length(travel) > DragThreshold * Canvas::ScreenScale()) {
        _dragged =
            Offer(std::exchange(_hit, nullptr), [travel](PointerTarget& target) { return target.WantsDrag(travel); });
        if (_dragged && &_dragged->Object() != _pressed) LetGo();
        if (_dragged) _dragged->OnDragBegin(Input::PressPosition());
    }
    if (_dragged && _dragged->IsActiveAndEnabled()) _dragged->OnDrag(point);
}

void PointerRouter::Release(Vec2 point) {
    const Handle<PointerTarget> dragged = std::exchange(_dragged, nullptr);
    const bool isTap = _pressed && !dragged.WasSet() && Claimant(Ui::TargetAt(point)) == _pressed;
    _hit = nullptr;
    SceneObject* pressed = LetGo();
    if (dragged) dragged->OnDragEnd();
    if (isTap) Tap(*pressed);
}

SceneObject* PointerRouter::LetGo() {
    SceneObject* pressed = std::exchange(_pressed, nullptr);
    Tell(pressed, [](PointerTarget& target) { target.OnPointerUp(); });
    return pressed;
}

} // namespace tarnhold
