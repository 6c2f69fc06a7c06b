/*
 * Turns tagged source into plain characters and styled spans. The source is cleaned first, and
 * then Parser eats it from the front, taking either a tag or the text up to the next `<`. Tags
 * that are open form a stack of changes to a Look, and Append applies the whole stack to each new
 * span. A tag that can't be interpreted is left where it is, and so becomes text.
 */
#include "engine/ui/text/RichText.h"

#include "core/Strings.h"
#include "engine/ui/text/InlineSprites.h"

namespace tarnhold {
namespace {

// In bytes, with both brackets. The limit also keeps a lone `<` from searching the whole remaining
// text for its end.
constexpr size_t LongestTag = 96;
constexpr float SmallestScale = 0.2f;
constexpr float LargestScale = 8;
constexpr float LargestRise = 4;

/// Tones that read both on parchment and inside an outline.
constexpr std::pair<std::string_view, uint32_t> ColorNames[] = {
    {"red", 0xe8483f},    {"green", 0x5cb838},  {"blue", 0x3f8fd8}, {"yellow", 0xffd84a},
    {"orange", 0xff9a2e}, {"purple", 0xb07cff}, {"grey", 0x9598a7},
};

constexpr std::pair<std::string_view, bool RichText::Look::*> Switches[] = {
    {"b", &RichText::Look::Bold},
    {"i", &RichText::Look::Italic},
    {"u", &RichText::Look::Underline},
    {"s", &RichText::Look::Strikethrough},
};

std::string Cleaned(std::string_view source) {
    std::u32string characters = DecodeUtf8(source);
    std::ranges::replace(characters, U'\t', U' ');
    // Tabs were turned into spaces first, or they would vanish here. The picture mark goes too, so
    // that it appears in the result only where the parser puts it.
    std::erase_if(characters, [](char32_t c) { return (c < U' ' && c != U'\n') || c == U'\uFFFC'; });
    return EncodeUtf8(characters);
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : ColorNames)
        if (name == text) return Color::Hex(rgb);
    try {
        return FromValue<Color>(Value(text), Reader::Mode::Strict);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// "40", "80%" or "1.5em", in font sizes.
std::optional<float> ParseLength(std::string_view text, float fontSize) {
    // At a font size of 50, "40" and "80%" both give 0.8, and "1.5em" gives 1.5.
    const size_t suffix = text.ends_with('%') ? 1 : text.ends_with("em") ? 2 : 0;
    const double unit = suffix == 1 ? 100 : suffix == 2 ? 1 : fontSize;
    const auto number = ParseDouble(text.substr(0, text.size() - suffix));
    return number ? std::optional(static_cast<float>(std::clamp(*number / unit, -1e3, 1e3))) : std::nullopt;
}

class Parser final {
public:
    Parser(std::string_view source, float fontSize) : _rest(source), _fontSize(fontSize) {}

    RichText Run() {
        while (!_rest.empty()) {
            if (TakeTag()) continue;
            // The search starts at 1 because a `<` in front has just failed as a tag. It is taken
            // as text, so each round gets further.
            TakeText(_rest.find('<', 1));
        }
        return std::move(_result);
    }

private:
    using Change = std::function<void(RichText::Look&)>;

    struct OpenTag {
        std::string Name;
        Change Apply;
    };

    void Append(std::string_view text, Sprite picture = {}, int pictureIndex = -1) {
        RichText::Span span{
            _result.Characters.size(), _result.Characters.size() + text.size(), {}, picture, pictureIndex};
        // Applied from the outermost tag to the innermost, so that the inner of two colours or
        // sizes wins.
        for (const OpenTag& tag : _open) tag.Apply(span.Style);
        _result.Characters += text;
        if (!text.empty()) _result.Spans.push_back(span);
    }

    void TakeText(size_t length) {
        Append(_rest.substr(0, length));
        _rest.remove_prefix(std::min(length, _rest.size()));
    }

    bool TakeTag() {
        const size_t close = _rest.substr(0, LongestTag).find('>');
        if (!_rest.starts_with('<') || close == std::string_view::npos) return false;
        const std::string_view tag = _rest.substr(1, close - 1);
        const size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        std::string_view argument = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
            argument = argument.substr(1, argument.size() - 2);

        if (name != "noparse" && !Interpret(name, argument)) return false;
        _rest.remove_prefix(close + 1);
        // Takes everything up to the closing tag as one text, or all the rest if there is none.
        // The closing tag itself is left for the next round, where Close accepts it although
        // nothing of that name is open.
        if (name == "noparse") TakeText(_rest.find("</noparse>"));
        return true;
    }

    bool Interpret(const std::string& name, std::string_view argument) {
        if (name.starts_with('/')) return Close(name.substr(1));
        if (name == "br") {
            Append("\n");
            return true;
        }
        if (name == "sprite") {
            const auto index = ParseInt(argument);
            const Sprite picture = index ? InlineSprites::At(*index) : Sprite::Find(argument);
            // An unknown picture adds nothing and answers false, which leaves the tag readable in
            // the text.
            if (picture) Append(RichText::PictureMark, picture, index.value_or(-1));
            return bool(picture);
        }
        Change change = ChangeFor(name, argument);
        if (!change) return false;
        _open.push_back({name, std::move(change)});
        return true;
    }

    Change ChangeFor(std::string_view name, std::string_view argument) const {
        // The changes capture by value, since they are kept on the stack after this call has
        // returned.
        for (const auto& [letter, member] : Switches)
            if (name == letter) return [member](RichText::Look& look) { look.*member = true; };
        if (const auto color = name == "color" ? ParseColor(argument) : std::nullopt)
            return [color](RichText::Look& look) { look.Tint = color; };
        const auto length = ParseLength(argument, _fontSize);
        if (length && name == "size")
            return [length](RichText::Look& look) { look.Scale = Clamp(*length, SmallestScale, LargestScale); };
        if (length && name == "voffset")
            return [length](RichText::Look& look) { look.Rise = Clamp(*length, -LargestRise, LargestRise); };
        return {};
    }

    bool Close(std::string_view name) {
        const auto open = std::find_if(_open.rbegin(), _open.rend(), [&](const auto& tag) { return tag.Name == name; });
        if (open == _open.rend()) return name == "noparse";
        // `std::next(open).base()` is the forward iterator to the same tag. Only that one goes, so
        // tags may close out of order: in `<b><i>x</b>y`, the y is still italic.
        _open.erase(std::next(open).base());
        return true;
    }

    std::string_view _rest;
    float _fontSize;
    std::vector<OpenTag> _open;
    RichText _result;
};

} // namespace

RichText RichText::Parse(std::string_view source, float fontSize) {
    // The parser only views the cleaned string, which as a temporary lives until the end of this
    // statement. Splitting it up would need a named string.
    return Parser(Cleaned(source), fontSize).Run();
}

RichText RichText::Plain(std::string_view source) {
    return {Cleaned(source), {}};
}

} // namespace tarnhold
