/*
 * Runs the interface's steps of a frame and answers what is on the screen and what a tap would
 * reach. The queries lay out the root canvases, build a fresh display list and search it, from the
 * back when they want what lies on top. `Draw` neither lays out nor shows world canvases, so
 * `UpdateLayout` has to come before it in a frame.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/PointerRouter.h"
#include "engine/ui/layout/Layout.h"

namespace tarnhold {
namespace {

PointerRouter router;

DisplayList LaidOut() {
    Ui::UpdateLayout();
    return DisplayList::OfEverything();
}

Ui::Element ElementOf(const DisplayList::Entry& entry) {
    Ui::Element element{entry.Object, entry.VisibleArea(), false, false};
    for (const auto& component : entry.Object->Components()) {
        const auto* target = dynamic_cast<PointerTarget*>(component.get());
        // An object may have several targets; one that can be tapped is enough.
        element.TakesTaps |= target != nullptr;
        element.IsTappable |= target && target->IsTappable();
    }
    return element;
}

SceneObject* TopTarget(const DisplayList& list, Vec2 point) {
    // Later entries are drawn over earlier ones. A target stops the search even when it is not
    // tappable, so a grey button still covers what is below it.
    for (auto entry = list.Entries().rbegin(); entry != list.Entries().rend(); ++entry)
        if (entry->Contains(point) && entry->Object->Get<PointerTarget>()) return entry->Object;
    return nullptr;
}

} // namespace

void Ui::DispatchPointerEvents() {
    router.Dispatch();
}

void Ui::UpdateLayout() {
    for (Canvas* root : Canvas::Roots()) Layout::Update(*root);
}

void Ui::Draw(Painter& painter) {
    DisplayList::OfScreenCanvases().Draw(painter);
}

bool Ui::IsPointerOverUi() {
    return TargetAt(Input::PointerPosition()) != nullptr;
}

SceneObject* Ui::TargetAt(Vec2 point) {
    return TopTarget(LaidOut(), point);
}

std::vector<Ui::Element> Ui::ElementsAt(Vec2 point) {
    const DisplayList list = LaidOut();
    std::vector<Element> elements;
    for (const auto& entry : list.Entries())
        if (entry.Contains(point)) elements.push_back(ElementOf(entry));
    std::ranges::reverse(elements);
    return elements;
}

std::vector<Ui::Element> Ui::TapTargets() {
    const DisplayList list = LaidOut();
    std::vector<Element> targets;
    for (const auto& entry : list.Entries()) {
        const Element element = ElementOf(entry);
        // Going by the centre leaves out a button whose middle lies under a dialog, though its
        // edge may still be free.
        if (element.IsTappable && !element.Area.IsEmpty() &&
            PointerRouter::Claimant(TopTarget(list, element.Area.Centre())) == element.Object)
            targets.push_back(element);
    }
    return targets;
}

SceneObject* Ui::Topmost(std::span<SceneObject* const> objects) {
    const DisplayList list = LaidOut();
    for (auto entry = list.Entries().rbegin(); entry != list.Entries().rend(); ++entry)
        if (std::ranges::find(objects, entry->Object) != objects.end()) return entry->Object;
    return nullptr;
}

std::optional<Rect> Ui::VisibleRect(const SceneObject& object) {
    const DisplayList list = LaidOut();
    const auto entry = std::ranges::find(list.Entries(), &object, &DisplayList::Entry::Object);
    if (entry == list.Entries().end() || entry->VisibleArea().IsEmpty()) return std::nullopt;
    return entry->VisibleArea();
}

void Ui::Click(SceneObject& object) {
    PointerRouter::Tap(object);
}

std::vector<Ui::VisibleText> Ui::VisibleTexts() {
    const DisplayList list = LaidOut();
    std::vector<VisibleText> texts;
    for (const auto& entry : list.Entries()) {
        Label* label = entry.Object->Get<Label>();
        // Entries stand for objects, so the label's own switch is checked here. The alphas
        // multiply: either one at zero hides the text.
        if (!label || !label->IsEnabled() || entry.Alpha * label->Color.A <= 0 || entry.VisibleArea().IsEmpty())
            continue;
        // A text of nothing but pictures and spaces reads as empty and is left out.
        if (std::string text = label->PlainText(); !text.empty())
            texts.push_back({entry.Object, std::move(text), entry.VisibleArea(), label->IsClipped()});
    }
    return texts;
}

} // namespace tarnhold
