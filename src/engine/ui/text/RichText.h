#pragma once

#include "engine/render/Sprite.h"

namespace tarnhold {

/// A text taken apart into what it reads and how each stretch of it looks.
struct RichText {
    /// Stands in `Characters` where a picture goes.
    static constexpr std::string_view PictureMark = "\uFFFC";

    struct Look {
        std::optional<Color> Tint;
        /// Times the label's font size.
        float Scale = 1;
        /// In font sizes above the baseline.
        float Rise = 0;
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        bool Strikethrough = false;
    };

    /// Bytes of `Characters`.
    struct Span {
        size_t Begin = 0;
        size_t End = 0;
        Look Style;
        Sprite Picture;
        int PictureIndex = -1;
    };

    /// Accepts any bytes. What is not a known, well-formed tag is kept as text; tags left open run to the end.
    static RichText Parse(std::string_view source, float fontSize);
    /// Without looking for tags.
    static RichText Plain(std::string_view source);

    /// Valid UTF-8 without control characters other than line breaks.
    std::string Characters;
    std::vector<Span> Spans;
};

} // namespace tarnhold
