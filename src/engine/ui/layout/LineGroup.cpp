/*
 * Arranges children along one axis, 0 for a row and 1 for a column, with the same code for both.
 * Gather asks Layout for the size each child wants, Share fits these to a length, and Squeeze
 * takes over when they are too long. Measure shares only in a row, where the given width is the
 * length; PlaceChildren shares in both and hands each child its area through Layout::Place. Slot
 * sizes include the margins, while wishes don't.
 */
#include "engine/ui/layout/LineGroup.h"

#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"

namespace tarnhold {

DESCRIBE(LineGroup) {
    schema.Base<LayoutGroup>();
}

DESCRIBE(Row) {
    schema.Base<LineGroup>();
}

DESCRIBE(Column) {
    schema.Base<LineGroup>();
}

struct LineGroup::Slot {
    UiRect* Item;
    Layout::Wish Wish;
    Vec2 Size;
    float Grow;

    void MeasureFor(float outerWidth) {
        Wish = Layout::Measure(*Item, outerWidth - Item->Margin.Total().x);
        Size = Wish.Size + Item->Margin.Total();
    }
    float Least(int axis) const { return (Item->MinSize + Item->Margin.Total())[axis]; }
};

std::vector<LineGroup::Slot> LineGroup::Gather(float width) const {
    std::vector<Slot> slots;
    for (UiRect* item : Items()) {
        Slot& slot = slots.emplace_back(item);
        slot.MeasureFor(width);
        // A child that is open along the line and sets no `Grow` counts as 1, so that it takes up
        // spare room.
        slot.Grow = item->Grow == 0 && slot.Wish.IsOpen[_axis] ? 1 : item->Grow;
    }
    return slots;
}

void LineGroup::Share(std::vector<Slot>& slots, float length) const {
    float shares = 0;
    for (Slot& slot : slots) {
        shares += slot.Grow;
        // Growing children start from their least size and not from their content, so that `Grow`
        // alone sets the proportions. Without minimums, margins or spacing, a `Grow` of 1 and one
        // of 2 split a length of 300 into 100 and 200.
        if (slot.Grow > 0 && slot.Item->Size[_axis] <= 0) slot.Size[_axis] = slot.Least(_axis);
    }
    const float spare = length - Extent(slots)[_axis];
    if (spare < 0) Squeeze(slots, -spare);
    for (Slot& slot : slots) {
        if (spare > 0 && slot.Grow > 0) slot.Size[_axis] += spare * slot.Grow / shares;
        if (_axis == 1) continue;
        // A text's height follows from the width that it got.
        const float width = slot.Size.x;
        // Measuring again overwrites both axes, so the width that was shared out is put back
        // afterwards.
        slot.MeasureFor(width);
        slot.Size.x = width;
    }
}

// The largest give way first, so that a short label beside a long text keeps its size; none below its least size.
void LineGroup::Squeeze(std::vector<Slot>& slots, float excess) const {
    std::vector<Slot*> yielding;
    float length = -excess;
    for (Slot& slot : slots) {
        // A row keeps its height in a column, even though its wish says that it can shrink.
        const bool isRowInColumn = _axis == 1 && slot.Item->Object().Get<Row>();
        if (!slot.Wish.CanShrink[_axis] || isRowInColumn) continue;
        yielding.push_back(&slot);
        length += slot.Size[_axis];
    }
    // The loop below needs ascending order: small children leave their unused share to larger
    // ones. For 40, 100 and 200 in a length of 240, the share is 80, then 100, then 100, which
    // gives 40, 100 and 100.
    std::ranges::stable_sort(yielding, {}, [this](const Slot* slot) { return slot->Size[_axis]; });
    // Those that would be cut below their least size keep it, and the others share what is left, until none is.
    std::vector<bool> keepsLeast(yielding.size(), false);
    float level = Layout::Unlimited;
    for (bool settled = false; !settled;) {
        float room = length;
        float remaining = 0;
        for (size_t i = 0; i < yielding.size(); ++i) {
            if (keepsLeast[i])
                room -= yielding[i]->Least(_axis);
            else
                ++remaining;
        }
        level = Layout::Unlimited;
        for (size_t i = 0; i < yielding.size() && level == Layout::Unlimited; ++i) {
            if (keepsLeast[i]) continue;
            const float share = room / remaining--;
            if (yielding[i]->Size[_axis] > share)
                level = share;
            else
                room -= yielding[i]->Size[_axis];
        }
        // Each further round has fixed at least one more child, so the loop ends. If the 200 above
        // had a least size of 120, it would keep that, and the other two would share 120 as 40 and
        // 80.
        settled = true;
        for (size_t i = 0; i < yielding.size(); ++i) {
            if (keepsLeast[i] || yielding[i]->Least(_axis) <= std::min(level, yielding[i]->Size[_axis])) continue;
            keepsLeast[i] = true;
            settled = false;
        }
    }
    for (size_t i = 0; i < yielding.size(); ++i) {
        float& size = yielding[i]->Size[_axis];
        size = keepsLeast[i] ? yielding[i]->Least(_axis) : std::min(size, level);
    }
}

Vec2 LineGroup::Extent(const std::vector<Slot>& slots) const {
    Vec2 extent(0);
    for (const Slot& slot : slots) {
        extent[_axis] += slot.Size[_axis] + (&slot == slots.data() ? 0 : Spacing);
        extent[1 - _axis] = std::max(extent[1 - _axis], slot.Size[1 - _axis]);
    }
    return extent;
}

std::optional<Vec2> LineGroup::Measure(float maxWidth) {
    const float width = maxWidth - Padding.Total().x;
    std::vector<Slot> slots = Gather(width);
    if (width == Layout::Unlimited) return Extent(slots) + Padding.Total();

    if (_axis == 0) Share(slots, width);
    Vec2 extent = Extent(slots);
    const bool spreads = _axis == 0 && Justify == Alignment::Stretch;
    // A row that spreads, or a child that is open in width, makes use of all the width on offer,
    // so the group asks for it.
    if (spreads || std::ranges::any_of(slots, [](const Slot& slot) { return slot.Wish.IsOpen.x; }))
        extent.x = std::max(extent.x, width);
    return extent + Padding.Total();
}

void LineGroup::PlaceChildren() {
    const Rect inner = Padding.Shrink(Frame().Bounds());
    const Vec2 room = inner.Size();
    std::vector<Slot> slots = Gather(room.x);
    Share(slots, room[_axis]);

    const int across = 1 - _axis;
    const float spare = room[_axis] - Extent(slots)[_axis];
    const bool spreads = Justify == Alignment::Stretch && slots.size() > 1 && spare > 0;
    // With a `Spacing` of 10 and 60 to spare among four children, each of the three gaps becomes
    // 30.
    const float gap = Spacing + (spreads ? spare / static_cast<float>(slots.size() - 1) : 0);
    // Measured from the top left corner.
    Vec2 at(0);
    at[_axis] = spreads ? 0 : spare * LeadingShare(Justify);
    for (Slot& slot : slots) {
        const bool stretches = Align == Alignment::Stretch && slot.Item->Size[across] <= 0;
        if (stretches || slot.Wish.IsOpen[across]) slot.Size[across] = room[across];
        // A largest size holds against stretching too.
        if (const float most = slot.Item->MaxSize[across]; most > 0)
            slot.Size[across] = std::min(slot.Size[across], most + slot.Item->Margin.Total()[across]);
        if (slot.Wish.CanShrink[across] && slot.Item->Object().Get<Label>())
            slot.Size[across] = std::min(slot.Size[across], room[across]);
        at[across] = (room[across] - slot.Size[across]) * LeadingShare(Align);
        // `at` runs downwards from the top while layout's y runs upwards, hence the subtraction.
        const Vec2 corner(inner.Min.x + at.x, inner.Max.y - at.y - slot.Size.y);
        Layout::Place(*slot.Item, slot.Item->Margin.Shrink({corner, corner + slot.Size}));
        at[_axis] += slot.Size[_axis] + gap;
    }
}

} // namespace tarnhold
