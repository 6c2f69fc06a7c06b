#include "dev/play/Sight.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/PointerTarget.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/framework/state/StateManager.h"
#include "game/framework/state/TransitionManager.h"

namespace tarnhold::Sight {
namespace {

/// Data marks what the game lets a player tap in the world, and the buttons that end the program, by these tags.
constexpr std::string_view TappableTag = "Tappable";
constexpr std::string_view QuitTag = "Quit";

std::optional<Rect> AreaOf(const SceneObject& object) {
    if (object.Get<UiRect>()) return Ui::VisibleRect(object);
    const Camera* camera = Camera::Main();
    if (!camera || !object.IsActive()) return std::nullopt;

    // What takes the tap: the collider, else what is drawn, else a unit around the object.
    const auto* collider = object.Get<Collider>();
    const auto* sprite = object.Get<SpriteRenderer>();
    const Rect bounds = collider ? collider->Bounds()
                        : sprite ? sprite->WorldBounds()
                                 : Rect::Around(object.Position(), Vec2(1));
    const Rect area{camera->WorldToScreen(bounds.Min), camera->WorldToScreen(bounds.Max)};
    return Rect{{0, 0}, Screen::Size()}.Contains(area.Centre()) ? std::optional(area) : std::nullopt;
}

std::vector<Target> VisibleWhere(const ObjectFilter& accepts) {
    std::vector<Target> targets;
    FindNearest(World::Roots(), [&](SceneObject& object) {
        if (const auto area = object.IsActive() && accepts(object) ? AreaOf(object) : std::nullopt)
            targets.push_back({&object, *area});
        return false;
    });
    return targets;
}

/// Empty when a tap on the target's centre reaches it, something in it, or the control that it is a part of.
std::string ObstacleTo(const Target& target) {
    if (TransitionManager::Instance && TransitionManager::Instance->InTransition()) return "the screen is fading";
    const SceneObject* top = Ui::TargetAt(target.Area.Centre());
    if (!top || top->IsWithin(*target.Object) || target.Object->IsWithin(*top)) return "";
    return fmt::format("{} is covered by {}", target.Object->Path(), top->Path());
}

Reach ReachAny(const std::vector<Target>& candidates) {
    Reach reach{.Obstacle = "it is not on the screen"};
    for (const Target& target : candidates) {
        reach = {target.Area.Centre(), ObstacleTo(target)};
        if (reach.Obstacle.empty()) break;
    }
    return reach;
}

/// The shortest name by which `tap` would choose this object.
std::string ShortestName(const SceneObject& object) {
    std::string name = object.Name();
    for (const SceneObject* above = object.Parent(); above && Visible(name).size() > 1; above = above->Parent())
        if (const std::string longer = above->Name() + "/" + name; Visible(longer).size() < Visible(name).size())
            name = longer;
    return name;
}

/// What can be brought into sight along the axis (0 across, 1 down): what is shown now, and the whole span of the
/// content of each list above the object that scrolls that way, since a list stops where its content ends. Whatever
/// lies beyond that end, as under content that counts itself too short, never scrolls into view.
Rect ReachableAlong(const SceneObject& object, int axis, Rect shown) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        const auto* scroll = above->Get<ScrollView>();
        if (!scroll || (scroll->Direction == ScrollDirection::Vertical ? 1 : 0) != axis || !scroll->Content) continue;
        const UiRect& content = *scroll->Content;
        const Rect bounds = content.Bounds();
        const Insets& margin = content.Margin;
        const Rect span =
            Canvas::ToScreen(content.Object())
                .Bounds({bounds.Min - Vec2(margin.Left, margin.Bottom), bounds.Max + Vec2(margin.Right, margin.Top)});
        shown.Min[axis] = std::min(shown.Min[axis], span.Min[axis]);
        shown.Max[axis] = std::max(shown.Max[axis], span.Max[axis]);
    }
    return shown;
}

/// A greyed button counts, as what it says is still meant to be read. A list counts too: what scrolls into a list
/// that is itself out of sight is never seen.
bool IsControl(const SceneObject& object) {
    return object.Get<ScrollView>() || std::ranges::any_of(object.Components(), [](const auto& component) {
               const auto* target = dynamic_cast<const PointerTarget*>(component.get());
               return target && (target->IsTappable() || dynamic_cast<const Button*>(target));
           });
}

/// How much of `whole` lies outside `shown` along the axis, where `shown` may be empty or lie wholly elsewhere.
float HiddenAlong(const Rect& whole, const Rect& shown, int axis) {
    const float outside =
        std::max(0.0f, shown.Min[axis] - whole.Min[axis]) + std::max(0.0f, whole.Max[axis] - shown.Max[axis]);
    return std::min(outside, whole.Size()[axis]);
}

} // namespace

Vec2 FromPicture(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

std::string State() {
    return NameOf(StateManager::Instance ? StateManager::Instance->CurrentState : GameState::Starting);
}

std::vector<Target> Visible(std::string_view name) {
    return VisibleWhere([name](SceneObject& object) { return IsNamed(object, name); });
}

Reach ReachObject(std::string_view name) {
    return ReachAny(Visible(name));
}

Reach ReachText(const std::string& text) {
    std::vector<Target> exact;
    std::vector<Target> partial;
    for (const auto& label : Ui::VisibleTexts())
        if (label.Text.find(text) != std::string::npos)
            (label.Text == text ? exact : partial).push_back({label.Object, label.Area});
    // The topmost first: a label that merely lies behind a popup of the same words is not meant.
    std::ranges::reverse(exact);
    std::ranges::reverse(partial);
    return ReachAny(exact.empty() ? partial : exact);
}

std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const auto& element : Ui::TapTargets()) targets.push_back({element.Object, element.Area});
    for (const Target& target : VisibleWhere([](SceneObject& object) { return object.Tag() == TappableTag; }))
        if (!Ui::TargetAt(target.Area.Centre())) targets.push_back(target);
    return targets;
}

std::vector<Cut> CutOff() {
    Ui::UpdateLayout();
    const DisplayList list = DisplayList::OfEverything();
    const Rect window{Vec2(0), Screen::Size()};
    // What lies under something that takes every tap on the screen, such as a popup's shade, is out of reach anyway;
    // the game slides parts of a screen away under it.
    const auto& entries = list.Entries();
    const auto coversWindow = [&](const DisplayList::Entry& entry) {
        return entry.Alpha > 0 && entry.Object->Get<PointerTarget>() &&
               entry.VisibleArea().Intersection(window) == window;
    };
    const auto top = std::ranges::find_if(entries.rbegin(), entries.rend(), coversWindow);
    std::vector<Cut> cut;
    for (const DisplayList::Entry& entry :
         std::span(top == entries.rend() ? entries.begin() : top.base() - 1, entries.end())) {
        // A sprite put on a canvas has no frame. What is on a canvas in the world moves with the camera.
        const Canvas* root = Canvas::RootOf(*entry.Object);
        if (!entry.Frame || !root || root->Space != CanvasSpace::Screen || entry.Alpha <= 0) continue;
        if (!IsControl(*entry.Object)) continue;
        const Rect whole = entry.ToScreen.Bounds(entry.Frame->Bounds());
        const Rect shown = entry.Clip.Intersection(window);
        for (const int axis : {0, 1})
            if (const float hidden = HiddenAlong(whole, ReachableAlong(*entry.Object, axis, shown), axis); hidden > 1) {
                cut.push_back({entry.Object, axis, hidden, whole.Size()[axis]});
                break;
            }
    }
    return cut;
}

bool WouldQuit(Vec2 point) {
    for (const SceneObject* object = Ui::TargetAt(point); object; object = object->Parent())
        if (object->Tag() == QuitTag) return true;
    return false;
}

Value Describe() {
    Value texts = Value::List();
    for (const auto& label : Ui::VisibleTexts()) texts.Add(label.Text);

    Value targets = Value::List();
    for (const auto& [object, area] : Targets()) {
        const Vec2 corner = FromPicture({area.Min.x, area.Max.y});
        const auto rectangle = Value::List(
            {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(area.Width()), RoundToInt(area.Height())});
        targets.Add(Value::Map({{"name", ShortestName(*object)}, {"rectangle", rectangle}}));
    }
    return Value::Map({{"state", State()}, {"scene", World::SceneName()}, {"texts", texts}, {"targets", targets}});
}

} // namespace tarnhold::Sight
