#include "engine/ui/layout/Flow.h"

#include "engine/ui/layout/Layout.h"

namespace tarnhold {

DESCRIBE(Flow) {
    schema.Base<LayoutGroup>();
}

std::pair<std::vector<Vec2>, std::vector<Flow::Line>> Flow::Break(float width) const {
    std::vector<Vec2> sizes;
    std::vector<Line> lines;
    for (UiRect* item : Items()) {
        const Vec2 size = Layout::Measure(*item, width - item->Margin.Total().x).Size + item->Margin.Total();
        // A child wider than the whole width still has a line of its own. The half unit keeps a line that is exactly
        // as wide as the width from losing its last child to rounding.
        if (lines.empty() || lines.back().Size.x + Spacing + size.x > width + 0.5f)
            lines.push_back({sizes.size(), sizes.size()});
        Line& line = lines.back();
        line.Size.x += (line.End == line.First ? 0 : Spacing) + size.x;
        line.Size.y = std::max(line.Size.y, size.y);
        ++line.End;
        sizes.push_back(size);
    }
    return {std::move(sizes), std::move(lines)};
}

Vec2 Flow::Extent(const std::vector<Line>& lines) const {
    Vec2 extent(0);
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.Size.x);
        extent.y += line.Size.y + (&line == lines.data() ? 0 : Spacing);
    }
    return extent;
}

std::optional<Vec2> Flow::Measure(float maxWidth) {
    return Extent(Break(maxWidth - Padding.Total().x).second) + Padding.Total();
}

void Flow::PlaceChildren() {
    const Rect inner = Padding.Shrink(Frame().Bounds());
    const auto [sizes, lines] = Break(inner.Width());
    const std::vector<UiRect*> items = Items();
    // Measured from the top left corner.
    Vec2 at(0, (inner.Height() - Extent(lines).y) * LeadingShare(Align));
    for (const Line& line : lines) {
        at.x = (inner.Width() - line.Size.x) * LeadingShare(Justify);
        for (size_t i = line.First; i < line.End; ++i) {
            const float down = at.y + (line.Size.y - sizes[i].y) * LeadingShare(Align);
            const Vec2 corner(inner.Min.x + at.x, inner.Max.y - down - sizes[i].y);
            Layout::Place(*items[i], items[i]->Margin.Shrink({corner, corner + sizes[i]}));
            at.x += sizes[i].x + Spacing;
        }
        at.y += line.Size.y + Spacing;
    }
}

} // namespace tarnhold
