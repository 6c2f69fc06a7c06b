#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace tarnhold {

/// Children at the sizes that they want, from left to right, going on in a new line below when the next one does not
/// fit. `Justify` places each line, `Align` each child within its line, and `Spacing` is kept both ways.
class Flow final : public LayoutGroup {
public:
    static void Describe(Schema<Flow>& schema);

    std::optional<Vec2> Measure(float maxWidth) override;
    void PlaceChildren() override;

private:
    struct Line {
        size_t First = 0;
        size_t End = 0;
        Vec2 Size{0};
    };

    /// The children's sizes with their margins, and the lines that they make in this width.
    std::pair<std::vector<Vec2>, std::vector<Line>> Break(float width) const;
    Vec2 Extent(const std::vector<Line>& lines) const;
};

} // namespace tarnhold
