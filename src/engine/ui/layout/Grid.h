#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace tarnhold {

/// Children in cells of one size, row by row from the top. `Justify` places the columns and `Align` the rows.
class Grid final : public LayoutGroup {
public:
    static void Describe(Schema<Grid>& schema);

    Vec2 Cell{100};
    /// Zero: as many as fit.
    int Columns = 0;
    /// Where the cells of a row that is not full go.
    Alignment LastRow = Alignment::Start;

    bool PollLayoutChange() override;
    std::optional<Vec2> Measure(float maxWidth) override;
    void PlaceChildren() override;

private:
    Vec2i Shape(float width, int count) const;
    Vec2 Extent(Vec2i shape) const;

    std::pair<Vec2, int> _polledCells{};
};

} // namespace tarnhold
