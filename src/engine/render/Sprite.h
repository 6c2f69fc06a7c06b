#pragma once

#include "core/Codec.h"

namespace tarnhold {

struct SpriteSource;

/// A picture from data/art/, named "folder/sheet/symbol", or "folder/file" for a file without symbols.
/// A light value; empty by default, and an empty sprite draws nothing and measures zero.
class Sprite final {
public:
    /// The widths of a nine-slice's frame, in art pixels.
    struct Borders {
        float Left = 0, Top = 0, Right = 0, Bottom = 0;
        bool operator==(const Borders&) const = default;
    };

    Sprite() = default;
    /// Throws `DataError` when there is no such sprite.
    static Sprite Named(std::string_view name);
    /// Empty when there is no such sprite.
    static Sprite Find(std::string_view name);
    /// Every sprite of every sheet. Throws `DataError` for a broken sheet.
    static std::vector<Sprite> All();

    explicit operator bool() const { return _source != nullptr; }
    const std::string& Name() const;
    /// In art pixels, which are the interface's units.
    Vec2 Size() const;
    float PixelsPerUnit() const;
    Vec2 WorldSize() const { return Size() / PixelsPerUnit(); }
    /// The point that lies on the object, as fractions of the size from the lower left.
    Vec2 Pivot() const;
    Borders Slice() const;

    /// Draws it once, small, and throws `DataError` if that fails. Needs no window.
    void Check() const;

    const SpriteSource* Source() const { return _source; }
    bool operator==(const Sprite&) const = default;

private:
    explicit Sprite(const SpriteSource* source) : _source(source) {}

    const SpriteSource* _source = nullptr;
};

/// By name; null and "" give the empty sprite.
DECLARE_CODEC(Sprite);

} // namespace tarnhold
