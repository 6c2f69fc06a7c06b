/*
 * Shapes a text once with Pango, breaks and scales it to fit a room, and draws it with Cairo. The
 * constructor parses the source and sets up one Pango layout, which the later methods share.
 * Measure answers what size the text wants at full font size, while Fit picks a font size and
 * keeps the outcome in `_fitted`. CaretAt, LeftShare and Render read that, so Fit has to come
 * before them. Measure can leave the layout broken for another width, which is why CaretAt and
 * Render break it again first. Positions count upwards from the top edge, so baselines are
 * negative.
 */
#include "engine/ui/text/TextBlock.h"

#include "core/Strings.h"

#include <limits>
#include <pango/pangocairo.h>

namespace tarnhold {
namespace {

// In order of preference. HasGlyph splits this same list, so it has to stay free of spaces around
// the commas.
constexpr const char* FontFamilies = "Vollkorn,Lemonada";
/// Every text is shaped at this one size and then scaled, so that shrinking a text loads no fonts and shapes nothing.
constexpr float ShapingSize = 64;
constexpr float Unlimited = std::numeric_limits<float>::infinity();

// In font sizes. Lines are spaced by these and not by the fonts' own metrics, which differ widely between scripts.
constexpr float LineHeight = 1.2f;
constexpr float CapitalHeight = 0.66f;
constexpr float PictureSize = 1.25f;
/// Outlines would otherwise close the gaps between words.
constexpr float ExtraWordSpace = 0.09f;
/// How much of its empty top and bottom a text may lose before it has to shrink.
constexpr float HeightTolerance = 0.3f;
/// Room for accents and swashes that reach beyond their line.
constexpr float InkMargin = 0.6f;

constexpr float ShrinkStep = 0.95f;
// The share of the fitted font size down to which Fit still prefers one line over several.
constexpr float OneLinePreference = 0.8f;
/// In outline widths.
constexpr float ShadowDrop = 0.6f;
constexpr float LargestRendering = 8192;
// How many wrapped widths Measure keeps heights for.
constexpr size_t RememberedWidths = 4;

PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // Hinting and rounding would suit glyphs to the shaping size alone. Without them, widths
        // can simply be multiplied by the font size, and line breaks hold at any scale.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        pango_context_set_language(made, pango_language_from_string("en"));
        return made;
    }();
    return context;
}

/// Between font sizes and Pango's units.
int ToPango(float fontSizes) {
    // One font size is 64 times Pango's 1024 units, or 65536.
    return RoundToInt(fontSizes * ShapingSize * PANGO_SCALE);
}
float FromPango(int units) {
    return static_cast<float>(units) / (ShapingSize * PANGO_SCALE);
}

// The range is in bytes, as spans are. The list takes ownership of the attribute, so callers don't
// free it.
void Insert(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

void AddAttributes(PangoAttrList* list, const RichText::Span& span) {
    const auto add = [&](PangoAttribute* attribute) { Insert(list, attribute, span.Begin, span.End); };
    const auto channel = [](float share) { return static_cast<guint16>(RoundToInt(Clamp01(share) * 65535)); };
    const RichText::Look& look = span.Style;
    if (look.Tint) add(pango_attr_foreground_new(channel(look.Tint->R), channel(look.Tint->G), channel(look.Tint->B)));
    if (look.Scale != 1) add(pango_attr_size_new_absolute(ToPango(look.Scale)));
    if (look.Rise != 0) add(pango_attr_rise_new(ToPango(look.Rise)));
    if (look.Bold) add(pango_attr_weight_new(PANGO_WEIGHT_HEAVY));
    if (look.Italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (look.Underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (look.Strikethrough) add(pango_attr_strikethrough_new(true));
    if (span.Picture) {
        const int side = ToPango(PictureSize * look.Scale);
        // Pango's y runs downwards, so this square stands on the baseline. It only reserves the
        // space; PlacePictures works out where the picture goes.
        const PangoRectangle gap{0, -side, side, side};
        add(pango_attr_shape_new(&gap, &gap));
    }
}

// Searching bytes is enough, since in UTF-8 a space is one byte that occurs in no longer sequence.
void WidenSpaces(PangoAttrList* list, std::string_view text) {
    for (size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ', space + 1))
        Insert(list, pango_attr_letter_spacing_new(ToPango(ExtraWordSpace)), space, space + 1);
}

/// The Arabic font draws larger than the Latin one, so that at full size its lines would touch.
void EvenOutScripts(PangoAttrList* list, const std::string& text) {
    constexpr double ArabicScale = 0.86;
    PangoScriptIter* run = pango_script_iter_new(text.c_str(), -1);
    do {
        const char* begin = nullptr;
        const char* end = nullptr;
        // Pango answers with GLib's scripts, the newer of which lie outside its own enumeration.
        GUnicodeScript script{};
        pango_script_iter_get_range(run, &begin, &end, reinterpret_cast<PangoScript*>(&script));
        // In a do-while loop `continue` goes on to the condition, so the iterator still advances.
        if (script != G_UNICODE_SCRIPT_ARABIC) continue;
        PangoAttribute* scale = pango_attr_scale_new(ArabicScale);
        scale->start_index = static_cast<guint>(begin - text.c_str());
        scale->end_index = static_cast<guint>(end - text.c_str());
        pango_attr_list_insert(list, scale);
    } while (pango_script_iter_next(run));
    pango_script_iter_free(run);
}

} // namespace

struct TextBlock::Shaper {
    PangoLayout* Layout = pango_layout_new(SharedContext());

    Shaper(const RichText& content, const TextStyle& style) {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family_static(font, FontFamilies);
        pango_font_description_set_weight(font, static_cast<PangoWeight>(style.Weight));
        pango_font_description_set_absolute_size(font, ToPango(1));
        pango_layout_set_font_description(Layout, font);
        pango_font_description_free(font);

        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_font_features_new("lnum"));
        // Pango would otherwise put a hyphen where it breaks a word.
        pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
        if (style.Strikethrough) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(true));
        for (const RichText::Span& span : content.Spans) AddAttributes(attributes, span);
        if (style.Outline > 0) WidenSpaces(attributes, content.Characters);
        EvenOutScripts(attributes, content.Characters);
        // Cleaning has removed zero bytes, so reading up to the terminator takes in the whole
        // text.
        pango_layout_set_text(Layout, content.Characters.c_str(), -1);
        pango_layout_set_attributes(Layout, attributes);
        pango_attr_list_unref(attributes);
    }
    ~Shaper() { g_object_unref(Layout); }
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    PangoLayoutLine* LineAt(size_t index) const { return pango_layout_get_line_readonly(Layout, int(index)); }

    /// The line of a character, and how many font sizes from that line's left end the character begins or ends.
    std::pair<size_t, float> Locate(size_t byte, bool trailing) const {
        int line = 0;
        int x = 0;
        pango_layout_index_to_line_x(Layout, int(byte), trailing, &line, &x);
        return {static_cast<size_t>(line), FromPango(x)};
    }
};

bool TextBlock::HasGlyph(char32_t character) {
    // Nothing has to be drawn for these, so they count as present whatever the fonts contain.
    if (g_unichar_iszerowidth(character) || g_unichar_isspace(character)) return true;
    return std::ranges::any_of(Split(FontFamilies, ','), [&](const std::string& family) {
        PangoFontDescription* description = pango_font_description_from_string((family + " 12").c_str());
        PangoFont* font = pango_context_load_font(SharedContext(), description);
        // Font matching may answer with a substitute for a family that isn't installed, so the
        // family's name has to agree before the glyph counts.
        const bool hasIt =
            font && family == pango_font_family_get_name(pango_font_face_get_family(pango_font_get_face(font))) &&
            pango_font_has_char(font, character);
        g_clear_object(&font);
        pango_font_description_free(description);
        return hasIt;
    });
}

TextBlock::TextBlock(std::string source, const TextStyle& style)
    : _source(std::move(source)), _style(style),
      _content(style.Rich ? RichText::Parse(_source, style.FontSize) : RichText::Plain(_source)),
      _shaper(std::make_unique<Shaper>(_content, style)) {
    // Break compares against `_unwrappedSize`, which isn't known yet, but an unlimited width is
    // less than nothing, so the text stays unwrapped here.
    _unwrappedSize = FlowAt(_style.FontSize, Unlimited).Size;
}

TextBlock::~TextBlock() = default;

void TextBlock::Break(const Flow& flow) {
    // Width grows with the font size: a text 200 wide at size 40 takes 100 at size 20, and wraps
    // there only in less than that.
    const bool wraps = _style.Wrap && flow.MaxWidth < _unwrappedSize.x * flow.FontSize / _style.FontSize;
    const float width = (flow.MaxWidth - 2 * OutlineAt(flow.FontSize)) / flow.FontSize;
    // To Pango a negative width means no wrapping, so a room narrower than the outlines is held at
    // one unit.
    pango_layout_set_width(_shaper->Layout, wraps ? std::max(1, ToPango(width)) : -1);
    pango_layout_set_wrap(_shaper->Layout, flow.BreaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
}

TextBlock::Flow TextBlock::FlowAt(float fontSize, float maxWidth, bool breaksWords) {
    Flow flow{fontSize, maxWidth, breaksWords, Vec2(0), {}, {}};
    Break(flow);
    for (GSList* node = pango_layout_get_lines_readonly(_shaper->Layout); node; node = node->next) {
        auto* line = static_cast<PangoLayoutLine*>(node->data);
        const auto begin = static_cast<size_t>(line->start_index);
        const size_t end = begin + static_cast<size_t>(line->length);
        // Starts at 0 and not at 1, so that a line wholly in small text also becomes lower.
        float scale = 0;
        // The largest scale on a line sets its height. `<=` lets a span count that begins right at
        // the break of an empty line.
        for (const RichText::Span& span : _content.Spans)
            if (span.Begin <= end && span.End > begin) scale = std::max(scale, span.Style.Scale);
        const float size = fontSize * (scale > 0 ? scale : 1);

        PangoRectangle extents;
        pango_layout_line_get_extents(line, nullptr, &extents);
        const float width = FromPango(extents.width) * fontSize;
        // Centres the capitals in the line. At size 100 the line is 120 high and its baseline lies
        // 93 below its top, which leaves 27 above capitals 66 high and 27 below them.
        const float baseline = -flow.Size.y - size * (LineHeight + CapitalHeight) / 2;
        flow.Lines.push_back({0, width, baseline, size, line->resolved_dir == PANGO_DIRECTION_RTL});
        flow.Size = {std::max(flow.Size.x, width + 2 * OutlineAt(fontSize)), flow.Size.y + size * LineHeight};
    }
    return flow;
}

Vec2 TextBlock::Measure(float maxWidth) {
    // Rounded up, so that a rectangle of the measured size never breaks a line sooner.
    const float width = std::min(std::ceil(_unwrappedSize.x + 0.1f), maxWidth);
    if (_unwrappedSize.x <= maxWidth || !_style.Wrap) return {width, _unwrappedSize.y};
    for (const Vec2& size : _wrappedSizes)
        if (size.x == width) return size;
    // The width remembered longest makes way for the new one.
    if (_wrappedSizes.size() == RememberedWidths) _wrappedSizes.erase(_wrappedSizes.begin());
    return _wrappedSizes.emplace_back(width, FlowAt(_style.FontSize, width).Size.y);
}

void TextBlock::Fit(Vec2 room, Alignment alignment) {
    if (_room == room && _alignment == alignment) return;
    _room = room;
    _alignment = alignment;
    ++_revision;

    const auto fits = [&] {
        return _fitted.Size.x <= room.x + 1 && _fitted.Size.y <= room.y + HeightTolerance * _fitted.FontSize;
    };
    const float smallest = Clamp(_style.MinFontSize, 1, _style.FontSize);
    _fitted = FlowAt(_style.FontSize, room.x);
    // Goes down by a twentieth each time, as from 40 to 38 to 36.1, and tries the smallest size
    // itself last.
    while (!fits() && _fitted.FontSize > smallest)
        _fitted = FlowAt(std::max(smallest, _fitted.FontSize * ShrinkStep), room.x);
    // Words are broken only once the smallest size has failed with whole words.
    if (!fits()) _fitted = FlowAt(smallest, room.x, true);
    // A text that has to shrink anyway reads better a little smaller still, on one line.
    const float unwrapped = _style.FontSize * room.x / (_unwrappedSize.x + 1);
    if (_fitted.FontSize < _style.FontSize && unwrapped < _fitted.FontSize &&
        unwrapped >= std::max(smallest, _fitted.FontSize * OneLinePreference))
        _fitted = FlowAt(unwrapped, room.x);
    _isClipped = !fits() && !_content.Characters.empty();

    const float outline = OutlineAt(_fitted.FontSize);
    for (Line& line : _fitted.Lines) {
        // The leading side of a right-to-left line is its right, so the share is mirrored.
        const float share = line.RightToLeft ? 1 - LeadingShare(alignment) : LeadingShare(alignment);
        line.Left = outline + share * (_fitted.Size.x - 2 * outline - line.Width);
    }
    // Needs each line's `Left` from above, and the layout as the last FlowAt left it. Each flow
    // tried here is stored in `_fitted`, so the two agree.
    PlacePictures();
}

float TextBlock::LeftShare() const {
    return _fitted.Lines.front().RightToLeft ? 1 - LeadingShare(_alignment) : LeadingShare(_alignment);
}

void TextBlock::PlacePictures() {
    for (const RichText::Span& span : _content.Spans) {
        if (!span.Picture) continue;
        // In right-to-left text a character begins at its right edge. Taking the middle of both
        // edges works either way.
        const auto [index, begin] = _shaper->Locate(span.Begin, false);
        const float end = _shaper->Locate(span.Begin, true).second;
        const Line& line = _fitted.Lines[index];
        const Vec2 centre =
            Vec2(line.Left, line.Baseline) +
            Vec2((begin + end) / 2, span.Style.Rise + span.Style.Scale * CapitalHeight / 2) * _fitted.FontSize;
        // The longer side becomes 1, which keeps the proportions: a picture of 64 by 32 comes out
        // as 50 by 25 at font size 40.
        const Vec2 shape = span.Picture.Size() / std::max(span.Picture.Size().x, span.Picture.Size().y);
        const Vec2 size = shape * PictureSize * span.Style.Scale * _fitted.FontSize;
        _fitted.Pictures.push_back({span.Picture, span.PictureIndex, Rect::Around(centre, size)});
    }
}

Rect TextBlock::CaretAt(size_t byte) {
    Break(_fitted);
    // A position past the end puts the caret after the last character.
    const auto [index, x] = _shaper->Locate(std::min(byte, _content.Characters.size()), false);
    const Line& line = _fitted.Lines[index];
    const Vec2 centre(line.Left + x * _fitted.FontSize, line.Baseline + line.FontSize * CapitalHeight / 2);
    return Rect::Around(centre, {0, line.FontSize * LineHeight});
}

TextBlock::Rendering TextBlock::Render(float pixelsPerUnit, Color color, Color outlineColor) {
    Break(_fitted);
    const float outline = OutlineAt(_fitted.FontSize);
    const float margin = outline + InkMargin * _fitted.FontSize;
    const Vec2 extent = _fitted.Size + 2 * margin;
    // A text too large for the limit gets fewer pixels per unit and isn't cut off: an extent of
    // 1000 at 10 pixels per unit comes down to 8.192.
    pixelsPerUnit = std::min(pixelsPerUnit, LargestRendering / std::max(extent.x, extent.y));
    const Vec2i pixels(CeilToInt(extent.x * pixelsPerUnit), CeilToInt(extent.y * pixelsPerUnit));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y);
    cairo_t* pen = cairo_create(surface);
    // The pen draws in shaping units, so positions and widths in layout units are divided by this.
    const float unitsPerShaped = _fitted.FontSize / ShapingSize;
    cairo_scale(pen, pixelsPerUnit * unitsPerShaped, pixelsPerUnit * unitsPerShaped);
    const auto forEachLine = [&](float drop, void (*draw)(cairo_t*, PangoLayoutLine*)) {
        for (size_t i = 0; i < _fitted.Lines.size(); ++i) {
            const Line& line = _fitted.Lines[i];
            // A baseline on a pixel boundary keeps small text crisp.
            const float y = std::round((margin - line.Baseline + drop) * pixelsPerUnit) / pixelsPerUnit;
            cairo_move_to(pen, (margin + line.Left) / unitsPerShaped, y / unitsPerShaped);
            draw(pen, _shaper->LineAt(i));
        }
    };
    if (outline > 0) {
        cairo_set_source_rgba(pen, outlineColor.R, outlineColor.G, outlineColor.B, outlineColor.A);
        // A stroke lies half inside the letter, where the fill covers it later, so twice the width
        // leaves a full outline outside.
        cairo_set_line_width(pen, 2 * outline / unitsPerShaped);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        // The dropped copy and the outline are collected in one path and stroked once, so a
        // translucent colour doesn't darken where they overlap.
        forEachLine(ShadowDrop * outline, pango_cairo_layout_line_path);
        forEachLine(0, pango_cairo_layout_line_path);
        cairo_stroke(pen);
    }
    cairo_set_source_rgb(pen, color.R, color.G, color.B);
    // A span's own tint replaces the source colour here, while the outline above was a bare path
    // and stays in one colour.
    forEachLine(0, pango_cairo_show_layout_line);
    // Cairo asks for this before the pixels are read directly.
    cairo_surface_flush(surface);

    Rendering rendering;
    // Cairo gives no data for a surface that it failed to create, and `Pixels` then stays as it is
    // by default.
    if (const unsigned char* data = cairo_image_surface_get_data(surface))
        rendering.Pixels = Texture(data, pixels.x, pixels.y, cairo_image_surface_get_stride(surface));
    const Vec2 covered = Vec2(pixels) / pixelsPerUnit;
    // Relative to the text's top left corner. With a margin of 10 and 120 by 60 covered, it
    // reaches from (-10, -50) to (110, 10).
    rendering.Area = {{-margin, margin - covered.y}, {covered.x - margin, margin}};
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    return rendering;
}

} // namespace tarnhold
