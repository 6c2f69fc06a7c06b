#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/layout/Alignment.h"

namespace tarnhold {

/// Places those children of its object that are shown and have no anchor of their own, and wants the size they need.
class LayoutGroup : public Widget {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    /// Between neighbours.
    float Spacing = 0;
    Insets Padding;
    /// Where the children go along the group's direction, and across it.
    Alignment Justify = Alignment::Center;
    Alignment Align = Alignment::Center;

    bool PollLayoutChange() override;
    Rank MeasuringRank() const override { return Rank::Group; }
    virtual void PlaceChildren() = 0;

protected:
    std::vector<UiRect*> Items() const;

private:
    std::tuple<float, Insets, Alignment, Alignment> _polled;
};

} // namespace tarnhold
