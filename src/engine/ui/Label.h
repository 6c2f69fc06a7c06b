#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/text/TextStyle.h"

namespace tarnhold {

class TextBlock;

/// Text in any script and direction. It wraps, and shrinks down to `MinFontSize`, to fit its rectangle.
/// Rich text knows <sprite=30> (data/config/InlineSprites.yaml) or <sprite=ui/icons/star>, <color=#f00> or a colour's
/// name, <size=40> or <size=80%>, <voffset=3>, <b>, <i>, <u>, <s>, <br> and <noparse>. Any other text, broken tags
/// included, is shown as it stands.
class Label final : public Widget {
public:
    static void Describe(Schema<Label>& schema);

    Label();
    ~Label() override;

    void SetText(std::string text) { Text = std::move(text); }

    /// The text as it reads, without tags and pictures.
    std::string PlainText();
    /// Whether the text overflows its rectangle even at the smallest size.
    bool IsClipped();
    /// Where the fitted text lies, in the object's own space. Lays out first.
    Rect TextBounds();

    struct InlinePicture {
        /// The number in its tag; -1 for a picture given by name.
        int Index;
        Rect ScreenRect;
    };
    /// The pictures in the text, in the order they are written. Lays out first.
    std::vector<InlinePicture> InlinePictures();

    /// For editing plain text, in the object's own space: the caret before a character, and the nearest such place.
    Rect CaretAt(size_t character);
    size_t CharacterNear(Vec2 point);

    std::string Text;
    float FontSize = 22;
    tarnhold::Color Color = tarnhold::Color::Hex(0x2b1d2e);
    FontWeight Weight = FontWeight::Bold;
    Alignment Align = Alignment::Center;
    Alignment VerticalAlign = Alignment::Center;
    /// The width of the line around the letters; an outlined text also casts a small shadow.
    float Outline = 0;
    tarnhold::Color OutlineColor = tarnhold::Color::Hex(0x2b1d2e);
    /// False breaks lines only where the text does.
    bool Wrap = true;
    float MinFontSize = 16;
    /// False shows tags as they are written: for what players type.
    bool Rich = true;
    bool Strikethrough = false;

    bool PollLayoutChange() override;
    std::optional<Vec2> Measure(float maxWidth) override;
    Rank MeasuringRank() const override { return Rank::Text; }
    void Draw(Painter& painter, const DrawStyle& style) override;

private:
    struct Raster;

    /// The block, brought up to date with the fields; `Fitted` also fits it into the rectangle.
    TextBlock& Shaped();
    TextBlock& Fitted();
    /// The fitted block's top left corner in the object's own space.
    Vec2 Corner() const;

    std::unique_ptr<TextBlock> _block;
    std::unique_ptr<Raster> _raster;
    bool _reshaped = false;
};

} // namespace tarnhold
