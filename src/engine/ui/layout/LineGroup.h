#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace tarnhold {

/// Children in one line. Spare room goes to those with a `Grow`; when room is short, texts and groups give way.
class LineGroup : public LayoutGroup {
public:
    static void Describe(Schema<LineGroup>& schema);

    std::optional<Vec2> Measure(float maxWidth) override;
    void PlaceChildren() override;

protected:
    explicit LineGroup(int axis) : _axis(axis) {}

private:
    struct Slot;

    /// The children with the sizes that they want, margins included.
    std::vector<Slot> Gather(float width) const;
    /// Grows or squeezes them to a line of this length.
    void Share(std::vector<Slot>& slots, float length) const;
    void Squeeze(std::vector<Slot>& slots, float excess) const;
    Vec2 Extent(const std::vector<Slot>& slots) const;

    int _axis;
};

/// From left to right.
class Row final : public LineGroup {
public:
    static void Describe(Schema<Row>& schema);

    Row() : LineGroup(0) {}
};

/// From top to bottom.
class Column final : public LineGroup {
public:
    static void Describe(Schema<Column>& schema);

    Column() : LineGroup(1) {}
};

} // namespace tarnhold
