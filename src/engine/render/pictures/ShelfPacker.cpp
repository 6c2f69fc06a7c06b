/*
 * Fills rows from the left and stacks new rows downwards; room once taken is not given back.
 */
#include "engine/render/pictures/ShelfPacker.h"

namespace tarnhold {

std::optional<ShelfPacker::Place> ShelfPacker::Take(int width, int height) {
    constexpr int HeightStep = 8;
    if (width > _side) return std::nullopt;

    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.Height >= height && shelf.Used + width <= _side;
        if (fits && (!best || shelf.Height < best->Height)) best = &shelf;
    }

    const int top = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
    const int newHeight = (height + HeightStep - 1) / HeightStep * HeightStep;
    // A height of 30 rounds up to 32, so a row above 48 is wasteful. It is still used when the
    // page has no room for a new one.
    const bool wasteful = !best || best->Height > newHeight + newHeight / 2;
    if (wasteful && top + newHeight <= _side) best = &_shelves.emplace_back(Shelf{top, newHeight, 0});
    if (!best) return std::nullopt;

    best->Used += width;
    return Place{best->Used - width, best->Y};
}

} // namespace tarnhold
