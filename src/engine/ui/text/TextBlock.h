#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

namespace tarnhold {

/// One text, shaped once and then measured, fitted and drawn at any size.
/// Positions are canvas units from the block's top left corner, y up, so that all of it lies below zero.
class TextBlock final {
public:
    TextBlock(std::string source, const TextStyle& style);
    ~TextBlock();

    /// Whether the game's own fonts have the character; others depend on what the machine happens to have.
    static bool HasGlyph(char32_t character);

    bool Shows(const std::string& source, const TextStyle& style) const { return style == _style && source == _source; }
    const RichText& Content() const { return _content; }

    /// The size at the full font size.
    Vec2 Measure(float maxWidth);

    /// Wraps and shrinks the text into `room`; the calls below describe the result.
    void Fit(Vec2 room, Alignment alignment);
    /// Grows whenever a `Fit` changes anything.
    int Revision() const { return _revision; }
    Vec2 Size() const { return _fitted.Size; }
    bool IsClipped() const { return _isClipped; }
    /// The share of the spare width that lies left of the block, which depends on the direction of its script.
    float LeftShare() const;

    struct PlacedPicture {
        Sprite Picture;
        int Index;
        Rect Area;
    };
    const std::vector<PlacedPicture>& Pictures() const { return _fitted.Pictures; }
    /// A line without width, before the character at this byte.
    Rect CaretAt(size_t byte);

    /// The letters without the pictures, and the area that they cover.
    struct Rendering {
        Texture Pixels;
        Rect Area;
    };
    Rendering Render(float pixelsPerUnit, Color color, Color outlineColor);

private:
    struct Shaper;

    struct Line {
        float Left, Width, Baseline, FontSize;
        bool RightToLeft;
    };

    /// The text at one font size, broken at one width.
    struct Flow {
        float FontSize = 0;
        float MaxWidth = 0;
        bool BreaksWords = false;
        Vec2 Size{0};
        std::vector<Line> Lines;
        std::vector<PlacedPicture> Pictures;
    };

    Flow FlowAt(float fontSize, float maxWidth, bool breaksWords = false);
    /// Makes the shaper's lines those of the flow.
    void Break(const Flow& flow);
    void PlacePictures();
    float OutlineAt(float fontSize) const { return _style.Outline * fontSize / _style.FontSize; }

    std::string _source;
    TextStyle _style;
    RichText _content;
    std::unique_ptr<Shaper> _shaper;

    Vec2 _unwrappedSize{0};
    /// Recent answers of `Measure`, since layout asks for a few widths in turn.
    std::vector<Vec2> _wrappedSizes;

    std::optional<Vec2> _room;
    Alignment _alignment = Alignment::Center;
    Flow _fitted;
    bool _isClipped = false;
    int _revision = 0;
};

} // namespace tarnhold
