/*
 * Lists what one camera draws and plays it back in order. The constructor walks the tree with
 * `Gather`, which appends entries and records runs over them, and `SortTail` reorders the entries
 * by those runs. Inner groups are sorted before outer ones, so a finished group moves as one
 * block. Entries are bare pointers, so the list must not outlive the drawables in it.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/World.h"

namespace tarnhold {
namespace {

Drawable* ShownDrawable(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Drawable*>(&component) : nullptr;
}

} // namespace

DrawList::DrawList(const Camera& camera) {
    std::vector<Run> runs;
    if (camera.Stage.WasSet()) {
        // A stage that was set but is gone leaves the list empty rather than showing the world.
        if (camera.Stage) Gather(*camera.Stage, 1, runs);
    } else {
        // Must be complete before the walk, since `Gather` skips these objects. For a camera with
        // a stage it stays empty, so its own stage is not skipped.
        for (const Camera* other : Camera::All())
            if (other->Stage) _foreignStages.push_back(other->Stage);
        for (const SceneObject* root : World::Roots()) Gather(*root, 1, runs);
    }
    SortTail(runs);
}

void DrawList::Gather(const SceneObject& object, float opacity, std::vector<Run>& runs) {
    if (!object.IsActive() || std::ranges::find(_foreignStages, &object) != _foreignStages.end()) return;

    const size_t begin = _entries.size();
    Drawable* leader = nullptr;
    for (const auto& component : object.Components()) {
        Drawable* drawable = ShownDrawable(*component);
        if (!drawable) continue;
        // Scopes are compared by their order in the enum. The widest leads, and among equals the
        // first.
        if (drawable->DrawingScope() == Drawable::Scope::Single)
            _entries.push_back({drawable, opacity});
        else if (!leader || drawable->DrawingScope() > leader->DrawingScope())
            leader = drawable;
    }

    const Drawable::Scope scope = leader ? leader->DrawingScope() : Drawable::Scope::Single;
    if (scope >= Drawable::Scope::DrawsAllBelow) {
        // Drops the drawables of this object that were just added, as the leader stands for them.
        _entries.resize(begin);
        if (scope == Drawable::Scope::OutsideWorld) return;
        _entries.push_back({leader, opacity});
    } else {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. The entries above were added with the
        // outer opacity, hence the rewrite below.
        if (const auto* group = dynamic_cast<SortingGroup*>(leader)) opacity *= group->Opacity;
        std::vector<Run> groupRuns;
        // Without a leader, the runs join those of the parent and are sorted among them.
        std::vector<Run>& into = leader ? groupRuns : runs;
        for (size_t i = begin; i < _entries.size(); ++i) {
            _entries[i].Opacity = opacity;
            into.push_back({_entries[i].Subject->SortingOrder, i, i + 1});
        }
        for (const SceneObject* child : object.Children()) Gather(*child, opacity, into);
        SortTail(groupRuns);
    }
    if (leader) runs.push_back({leader->SortingOrder, begin, _entries.size()});
}

/// `runs` cover the end of the list.
void DrawList::SortTail(std::vector<Run>& runs) {
    // Also returns for no runs at all, so `front` is safe to call below.
    if (std::ranges::is_sorted(runs, {}, &Run::Order)) return;
    const size_t begin = runs.front().Begin;
    // The tail is overwritten while it is being read, so it is copied. Runs hold positions in the
    // whole list, hence `i - begin`.
    const std::vector<Entry> unsorted(_entries.begin() + static_cast<ptrdiff_t>(begin), _entries.end());
    std::ranges::stable_sort(runs, {}, &Run::Order);
    _entries.resize(begin);
    for (const Run& run : runs)
        for (size_t i = run.Begin; i < run.End; ++i) _entries.push_back(unsorted[i - begin]);
}

void DrawList::Draw(Painter& painter, const Affine& worldToScreen) const {
    // The painter's own opacity scales every entry, and is put back at the end.
    const float opacity = painter.Opacity;
    for (const Entry& entry : _entries) {
        painter.Opacity = opacity * entry.Opacity;
        RunGuarded("Draw", [&] { entry.Subject->Draw(painter, worldToScreen); });
    }
    painter.Opacity = opacity;
}

} // namespace tarnhold
