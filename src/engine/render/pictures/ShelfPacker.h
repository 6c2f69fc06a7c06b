#pragma once

#include <optional>
#include <vector>

namespace tarnhold {

/// Hands out room on a square page, in rows of pictures of similar height.
class ShelfPacker final {
public:
    struct Place {
        int X = 0, Y = 0;
    };

    explicit ShelfPacker(int side) : _side(side) {}

    /// Nothing if the page has no room left for that size.
    std::optional<Place> Take(int width, int height);

private:
    struct Shelf {
        int Y = 0, Height = 0, Used = 0;
    };

    int _side;
    std::vector<Shelf> _shelves;
};

} // namespace tarnhold
