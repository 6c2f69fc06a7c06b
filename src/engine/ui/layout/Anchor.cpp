#include "engine/ui/layout/Anchor.h"

namespace tarnhold {
namespace {

constexpr Anchor Inside(float x, float y) {
    return Anchor::Spanning({x, y}, {x, y});
}
constexpr Anchor Outside(float x, float y) {
    return {{x, y}, {x, y}, {1 - x, 1 - y}, false};
}

constexpr std::pair<std::string_view, Anchor> NamedAnchors[] = {
    {"flow", {}},
    {"center", Inside(0.5f, 0.5f)},
    {"top", Inside(0.5f, 1)},
    {"bottom", Inside(0.5f, 0)},
    {"left", Inside(0, 0.5f)},
    {"right", Inside(1, 0.5f)},
    {"top-left", Inside(0, 1)},
    {"top-right", Inside(1, 1)},
    {"bottom-left", Inside(0, 0)},
    {"bottom-right", Inside(1, 0)},
    {"above", Outside(0.5f, 1)},
    {"below", Outside(0.5f, 0)},
    {"left-of", Outside(0, 0.5f)},
    {"right-of", Outside(1, 0.5f)},
    {"fill", Anchor::Spanning({0, 0}, {1, 1})},
    {"top-edge", Anchor::Spanning({0, 1}, {1, 1})},
    {"bottom-edge", Anchor::Spanning({0, 0}, {1, 0})},
    {"left-edge", Anchor::Spanning({0, 0}, {0, 1})},
    {"right-edge", Anchor::Spanning({1, 0}, {1, 1})},
    {"across", Anchor::Spanning({0, 0.5f}, {1, 0.5f})},
    {"upright", Anchor::Spanning({0.5f, 0}, {0.5f, 1})},
};

} // namespace

void Codec<Anchor>::Read(Anchor& target, const Value& value, Reader& reader) {
    if (!value.IsList()) {
        const auto* named =
            std::ranges::find(NamedAnchors, value.AsText(), [](const auto& entry) { return entry.first; });
        if (named == std::end(NamedAnchors)) value.Fail("there is no anchor called " + value.AsText());
        target = named->second;
    } else if (value.Items().size() == 2) {
        target = Anchor::At(FromValue<Vec2>(value, reader));
    } else {
        const auto area = FromValue<Rect>(value, reader);
        target = Anchor::Spanning(area.Min, area.Max);
    }
}

} // namespace tarnhold
