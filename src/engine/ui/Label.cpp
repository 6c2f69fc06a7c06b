/*
 * Turns text into a shaped block, fits it to the rectangle and draws it from a kept raster.
 * `Shaped` rebuilds the block only when the text or its style differs, `Fitted` adds the current
 * rectangle and alignment, and `Draw` renders pixels again only when their inputs differ or the
 * scale has moved too far. Fields can therefore be set directly; the next call that needs the
 * block picks them up.
 */
#include "engine/ui/Label.h"

#include "core/Strings.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextBlock.h"

namespace tarnhold {
namespace {

constexpr float LargestFontSize = 1000;
constexpr Color GreyedTint{0.86f, 0.86f, 0.9f, 1};
/// A label that is scaled, or seen through a zooming camera, is drawn again only when it leaves this range.
constexpr float MostMagnification = 1.2f;
constexpr float LeastMagnification = 0.6f;

} // namespace

struct Label::Raster {
    TextBlock::Rendering Rendering;
    std::tuple<int, tarnhold::Color, tarnhold::Color, float> MadeFrom;
    float PixelsPerUnit = 0;
};

DESCRIBE(Label) {
    schema.Base<Widget>();
    FIELDS(Text, FontSize, Color, Weight, Align, VerticalAlign, Outline, OutlineColor, Wrap, MinFontSize, Rich,
           Strikethrough);
    OPERATIONS(SetText);
}

Label::Label() = default;
Label::~Label() = default;

TextBlock& Label::Shaped() {
    const TextStyle style{Clamp(FontSize, 1, LargestFontSize), MinFontSize, Weight, Outline, Wrap, Rich, Strikethrough};
    if (!_block || !_block->Shows(Text, style)) {
        _block = std::make_unique<TextBlock>(Text, style);
        _raster.reset();
        // Kept until `PollLayoutChange` asks, since `PlainText` or `Draw` may be the one that
        // rebuilds the block.
        _reshaped = true;
    }
    return *_block;
}

TextBlock& Label::Fitted() {
    TextBlock& block = Shaped();
    block.Fit(Frame().Bounds().Size(), Align);
    return block;
}

Vec2 Label::Corner() const {
    const Rect bounds = Frame().Bounds();
    // Needs the block that `Fitted` has just fitted. In bounds 100 high, a block 40 high leaves 60
    // to spare; a share of 0.5 puts its top 30 below the upper edge.
    const Vec2 spare = bounds.Size() - _block->Size();
    return {bounds.Min.x + spare.x * _block->LeftShare(), bounds.Max.y - spare.y * LeadingShare(VerticalAlign)};
}

bool Label::PollLayoutChange() {
    Shaped();
    return std::exchange(_reshaped, false);
}

std::optional<Vec2> Label::Measure(float maxWidth) {
    return Shaped().Measure(maxWidth);
}

std::string Label::PlainText() {
    return std::string(Trim(ReplaceAll(Shaped().Content().Characters, RichText::PictureMark, "")));
}

bool Label::IsClipped() {
    Frame().LayOutNow();
    return Fitted().IsClipped();
}

Rect Label::TextBounds() {
    Frame().LayOutNow();
    const TextBlock& block = Fitted();
    const Vec2 corner = Corner();
    // The corner is the top left one and y points up, so the block hangs down from it.
    return {corner - Vec2(0, block.Size().y), corner + Vec2(block.Size().x, 0)};
}

std::vector<Label::InlinePicture> Label::InlinePictures() {
    Frame().LayOutNow();
    std::vector<InlinePicture> pictures;
    for (const auto& picture : Fitted().Pictures()) {
        const Affine toScreen = Canvas::ToScreen(Object()) * Affine::Scaling(1, Corner());
        pictures.push_back({picture.Index, toScreen.Bounds(picture.Area)});
    }
    return pictures;
}

Rect Label::CaretAt(size_t character) {
    TextBlock& block = Fitted();
    // The block counts UTF-8 bytes, the caller characters: in "éa" the caret before character 1 is
    // at byte 2. A number past the end gives the end.
    const size_t byte = EncodeUtf8(DecodeUtf8(block.Content().Characters).substr(0, character)).size();
    return Affine::Scaling(1, Corner()).Bounds(block.CaretAt(byte));
}

size_t Label::CharacterNear(Vec2 point) {
    const auto distanceTo = [&](size_t character) { return Distance(CaretAt(character).Centre(), point); };
    size_t nearest = 0;
    // Starts after the last character, so that place counts too. Place 0 is the one to beat, and
    // the answer for an empty text.
    for (size_t character = DecodeUtf8(Shaped().Content().Characters).size(); character > 0; --character)
        if (distanceTo(character) < distanceTo(nearest)) nearest = character;
    return nearest;
}

void Label::Draw(Painter& painter, const DrawStyle& style) {
    if (Text.empty() || Color.A <= 0) return;
    TextBlock& block = Fitted();
    const Affine toScreen = style.ToScreen * Affine::Scaling(1, Corner());
    if (!toScreen.Bounds({{0, -block.Size().y}, {block.Size().x, 0}}).Overlaps(painter.Clip())) return;

    // Text that is only springing open is drawn once, for the size that it will rest at.
    const float needed = std::max(style.CanvasScale, toScreen.Stretch().y);
    // With a canvas scale of 1.5 the limit is 1.8: a stretch of 1.7 still renders at 1.5, one of 2
    // renders at 2.
    const float resting = needed < style.CanvasScale * MostMagnification ? style.CanvasScale : needed;
    // Alpha is left out, so a fade alone does not render the text again.
    const auto inputs = std::tuple(block.Revision(), Color.WithAlpha(1), OutlineColor, Canvas::ScreenScale());
    // A raster made at 2 pixels per unit serves from 1.2 to 2.4.
    if (!_raster || _raster->MadeFrom != inputs || resting > _raster->PixelsPerUnit * MostMagnification ||
        resting < _raster->PixelsPerUnit * LeastMagnification)
        _raster = std::make_unique<Raster>(block.Render(resting, Color, OutlineColor), inputs, resting);

    const tarnhold::Color tint = (style.Grey ? GreyedTint : Color::White()).WithAlpha(Color.A);
    if (_raster->Rendering.Pixels)
        painter.DrawTexture(_raster->Rendering.Pixels, _raster->Rendering.Area, toScreen, tint);

    SpriteStyle pictureStyle;
    pictureStyle.Tint.A = Color.A;
    pictureStyle.Look = style.Grey ? SpriteLook::Grey : SpriteLook::Normal;
    for (const auto& picture : block.Pictures())
        painter.DrawSprite(picture.Picture, picture.Area, toScreen, pictureStyle);
}

} // namespace tarnhold
