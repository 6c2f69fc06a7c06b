/*
 * Wraps a pointer to a `SpriteSource` as a value that may be empty, finds sprites by name and
 * reads or writes them as data by that name.
 */
#include "engine/render/Sprite.h"

#include "engine/render/pictures/Rasteriser.h"
#include "engine/render/pictures/SpriteSource.h"

namespace tarnhold {
namespace {

const SpriteSource& OrNothing(const SpriteSource* source) {
    static const SpriteSource nothing;
    return source ? *source : nothing;
}

std::string UnknownSprite(std::string_view name) {
    return fmt::format("there is no sprite called '{}'", name);
}

} // namespace

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Find(name);
    // `Find` hands back an empty sprite instead, for callers that can do without one.
    if (!sprite) throw DataError(UnknownSprite(name));
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    return Sprite(SpriteSource::Find(name));
}

std::vector<Sprite> Sprite::All() {
    std::vector<Sprite> sprites;
    for (const SpriteSource* source : SpriteSource::All()) sprites.push_back(Sprite(source));
    return sprites;
}

const std::string& Sprite::Name() const {
    return OrNothing(_source).Name;
}

Vec2 Sprite::Size() const {
    return OrNothing(_source).Size;
}

float Sprite::PixelsPerUnit() const {
    return OrNothing(_source).PixelsPerUnit;
}

Vec2 Sprite::Pivot() const {
    return OrNothing(_source).Pivot;
}

Sprite::Borders Sprite::Slice() const {
    return OrNothing(_source).Slice;
}

void Sprite::Check() const {
    // The result is dropped; only the act of drawing matters here.
    if (_source) _source->Draw(Rasteriser(), {Vec2i(8)});
}

void Codec<Sprite>::Read(Sprite& target, const Value& value, Reader&) {
    // Null or empty text means no sprite, so the old one must not survive.
    target = {};
    if (value.IsNull() || value.AsText().empty()) return;
    target = Sprite::Find(value.AsText());
    if (!target) value.Fail(UnknownSprite(value.AsText()));
}

Value Codec<Sprite>::Write(const Sprite& source) {
    // An empty sprite becomes a null value, which `Read` turns back into an empty sprite.
    return source ? Value(source.Name()) : Value();
}

} // namespace tarnhold
