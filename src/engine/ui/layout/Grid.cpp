#include "engine/ui/layout/Grid.h"

#include "engine/ui/layout/Layout.h"

namespace tarnhold {

DESCRIBE(Grid) {
    schema.Base<LayoutGroup>();
    FIELDS(Cell, Columns, LastRow);
}

bool Grid::PollLayoutChange() {
    const bool cellsChanged = Track(_polledCells, {Cell, Columns});
    return LayoutGroup::PollLayoutChange() || cellsChanged;
}

Vec2i Grid::Shape(float width, int count) const {
    // The half unit keeps a grid that is exactly as wide as its columns from losing one to rounding.
    const int fitting = FloorToInt((width + Spacing + 0.5f) / (Cell.x + Spacing));
    const int columns = Columns > 0 ? Columns : std::max(1, width == Layout::Unlimited ? count : fitting);
    return {columns, count == 0 ? 0 : (count - 1) / columns + 1};
}

Vec2 Grid::Extent(Vec2i shape) const {
    return glm::max(Vec2(shape) * (Cell + Spacing) - Spacing, 0.0f);
}

std::optional<Vec2> Grid::Measure(float maxWidth) {
    return Extent(Shape(maxWidth - Padding.Total().x, static_cast<int>(Items().size()))) + Padding.Total();
}

void Grid::PlaceChildren() {
    const Rect inner = Padding.Shrink(Frame().Bounds());
    const std::vector<UiRect*> items = Items();
    const Vec2i shape = Shape(inner.Width(), static_cast<int>(items.size()));
    const Vec2 lead = (inner.Size() - Extent(shape)) * Vec2(LeadingShare(Justify), LeadingShare(Align));
    const int emptyCells = shape.x * shape.y - static_cast<int>(items.size());
    for (int index = 0; UiRect * item : items) {
        const int row = index / shape.x;
        const float indent = row == shape.y - 1 ? static_cast<float>(emptyCells) * LeadingShare(LastRow) : 0;
        const Vec2 at = lead + (Vec2(index % shape.x, row) + Vec2(indent, 0)) * (Cell + Spacing);
        const Vec2 corner(inner.Min.x + at.x, inner.Max.y - at.y - Cell.y);
        Layout::Place(*item, item->Margin.Shrink({corner, corner + Cell}));
        ++index;
    }
}

} // namespace tarnhold
