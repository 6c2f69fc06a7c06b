/*
 * Cuts an SVG file into pieces with a light scan of its tags, and joins the pieces that one
 * picture needs into a document of its own. The constructor does the scanning: it records the
 * symbols, which piece holds each id, and which ids each piece refers to. The const methods then
 * work from these tables. Pieces are offsets into the stored text, so that text must not change.
 * Malformed input is reported as a `DataError` with a line number.
 */
#include "engine/render/pictures/SvgSheet.h"

#include "core/Value.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <optional>
#include <set>

namespace tarnhold {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr size_t Nowhere = std::string_view::npos;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(Blanks);
    if (first == Nowhere) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// One tag, with views into the scanned text. `<g>` opens, `</g>` closes, and `<g/>` does both.
struct Tag {
    std::string_view Name;
    size_t Begin = 0, End = 0;
    bool Opens = false, Closes = false;
    bool Broken = false;
    std::vector<std::pair<std::string_view, std::string_view>> Attributes;

    // Makes strings of its own, for attributes that are kept after the scan.
    SvgSheet::Attributes Copy() const { return {Attributes.begin(), Attributes.end()}; }
};

/// Where the next element tag starts, passing over comments, character data and declarations.
size_t FindTag(std::string_view text, size_t from) {
    // The order matters: `<!` also begins comments and character data, and would end them at the
    // first `>`.
    static constexpr std::pair<std::string_view, std::string_view> Skipped[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};
    while ((from = text.find('<', from)) != Nowhere) {
        const auto skipped = std::ranges::find_if(
            Skipped, [&](const auto& marks) { return text.substr(from).starts_with(marks.first); });
        if (skipped == std::end(Skipped)) break;
        // An unfinished comment gives `Nowhere` here, which also ends the next search, so it reads
        // as the end of the text.
        from = text.find(skipped->second, from);
    }
    return from;
}

// Nothing at the end of the text. A tag that cannot be read through to its `>` comes back as
// `Broken`, with no usable `End`.
std::optional<Tag> NextTag(std::string_view text, size_t from) {
    Tag tag;
    tag.Begin = FindTag(text, from);
    if (tag.Begin == Nowhere) return std::nullopt;
    tag.Closes = text.substr(tag.Begin).starts_with("</");
    tag.Opens = !tag.Closes;
    const size_t name = tag.Begin + (tag.Closes ? 2 : 1);
    size_t at = text.find_first_of(" \t\r\n/>", name);
    tag.Name = text.substr(name, at - name);
    while ((at = text.find_first_not_of(Blanks, at)) != Nowhere) {
        if (text[at] == '>' || text.substr(at).starts_with("/>")) {
            tag.Closes |= text[at] == '/';
            tag.End = text.find('>', at) + 1;
            return tag;
        }
        // Stopping at angle brackets keeps an attribute without a value from borrowing the equals
        // sign of a later tag.
        const size_t equals = text.find_first_of("=<>", at);
        const size_t open = text.find_first_of("\"'", equals);
        // `open` is tested first: if there is no equals sign it is `Nowhere` as well, and
        // `text[equals]` is not read.
        if (open == Nowhere || text[equals] != '=') break;
        // Only the same kind of quote ends the value, so it may contain the other kind, or a `>`.
        const size_t close = text.find(text[open], open + 1);
        if (close == Nowhere) break;
        tag.Attributes.emplace_back(Trimmed(text.substr(at, equals - at)), text.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    tag.Broken = true;
    return tag;
}

// Searches the raw text, nested elements included: `fill="url(#glow)"` yields `glow`. The first
// lead also matches within `xlink:href`.
void CollectReferences(std::string_view markup, std::vector<std::string>& references) {
    for (const std::string_view lead : {"href=\"#", "href='#", "url(#"}) {
        for (size_t at = markup.find(lead); at != Nowhere; at = markup.find(lead, at)) {
            at += lead.size();
            references.emplace_back(markup.substr(at, markup.find_first_of("\"')", at) - at));
        }
    }
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (size_t at = 0; (at = text.find_first_not_of(" ,\t\r\n", at)) != Nowhere;) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        // One bad entry voids the whole list: `10px` reads 10, fails at the `p` and gives nothing,
        // which callers notice as a wrong count.
        if (error != std::errc()) return {};
        numbers.push_back(number);
        at = static_cast<size_t>(end - text.data());
    }
    return numbers;
}

/// The value that the element's style gives to `name`.
std::optional<std::string_view> StyleValue(const SvgSheet::Attributes& attributes, std::string_view name) {
    const auto found = attributes.find("style");
    if (found == attributes.end()) return std::nullopt;
    const std::string_view style = found->second;
    for (size_t at = 0; at < style.size();) {
        // Without another semicolon the length is huge, and `substr` cuts it to the rest of the
        // style.
        const std::string_view declaration = style.substr(at, style.find(';', at) - at);
        const size_t colon = declaration.find(':');
        if (colon != Nowhere && Trimmed(declaration.substr(0, colon)) == name)
            return Trimmed(declaration.substr(colon + 1));
        at += declaration.size() + 1;
    }
    return std::nullopt;
}

/// The root's fill and stroke settings, which every symbol starts from.
std::string InheritedAttributes(const SvgSheet::Attributes& root) {
    std::string markup;
    // The prefixes take in `stroke-width`, `fill-rule` and the like. Values were never unescaped,
    // so entities go back as they were.
    for (const auto& [name, value] : root)
        if (name.starts_with("fill") || name.starts_with("stroke")) markup += fmt::format(R"( {}="{}")", name, value);
    return markup;
}

} // namespace

SvgSheet::SvgSheet(std::string file, std::string text) : _file(std::move(file)), _text(std::move(text)) {
    TakeApart();
    // A sheet without symbols is one picture. Its empty id tells `Document` to use the whole
    // content.
    if (_symbols.empty()) AddSymbol({}, _root, 0);
}

// Walks the tags with a stack of open elements. A piece is an outermost element below the root,
// except that `defs` is looked through, so its children become pieces themselves. In
// `<svg><defs><g><path/></g></defs></svg>` the piece is `g`, begun at depth 2; `path` belongs to
// it, and it ends when the stack is back at 2.
void SvgSheet::TakeApart() {
    std::vector<std::string_view> open;
    std::optional<size_t> pieceDepth;
    for (auto tag = NextTag(_text, 0); tag; tag = NextTag(_text, tag->End)) {
        if (tag->Broken) throw DataError({&_file, LineAt(tag->Begin)}, fmt::format("broken <{}> tag", tag->Name));
        if (tag->Opens) {
            if (open.empty()) {
                _root = tag->Copy();
                _contentBegin = tag->End;
            } else if (!pieceDepth && tag->Name != "defs") {
                pieceDepth = open.size();
                // The size before the insertion is the new piece's index. Style sheets are noted
                // because no reference leads to them.
                if (tag->Name == "style") _styleSheets.push_back(_pieces.size());
                _pieces.emplace_back().Begin = tag->Begin;
            }
            for (const auto& [name, value] : tag->Attributes) {
                if (name != "id" || !pieceDepth) continue;
                // An id deep inside a piece also maps to that piece, since pieces are only ever
                // copied whole.
                if (!_pieceOfId.emplace(value, _pieces.size() - 1).second)
                    throw DataError({&_file, LineAt(tag->Begin)}, fmt::format("the id '{}' is used twice", value));
                if (tag->Name == "symbol") AddSymbol(std::string(value), tag->Copy(), tag->Begin);
            }
            open.push_back(tag->Name);
        }
        // A self-closing tag was pushed just above and is popped again below.
        if (!tag->Closes) continue;
        if (open.empty() || open.back() != tag->Name)
            throw DataError({&_file, LineAt(tag->Begin)}, fmt::format("unexpected </{}>", tag->Name));
        open.pop_back();
        // A self-closing root begins before its content does; the maximum makes that content empty
        // instead of negative in length.
        if (open.empty()) _contentEnd = std::max(_contentBegin, tag->Begin);
        // Outside a piece the optional is unset and equals no depth.
        if (pieceDepth == open.size()) {
            Piece& piece = _pieces.back();
            piece.End = tag->End;
            CollectReferences(std::string_view(_text).substr(piece.Begin, piece.End - piece.Begin), piece.References);
            pieceDepth.reset();
        }
    }
    if (!open.empty()) throw DataError({&_file, LineAt(_text.size())}, fmt::format("<{}> is not closed", open.back()));
}

void SvgSheet::AddSymbol(std::string id, Attributes attributes, size_t offset) {
    Symbol symbol{.Id = std::move(id), .Line = LineAt(offset), .Own = std::move(attributes)};
    // A missing viewBox becomes an empty entry and fails the count below. Every symbol that is
    // kept therefore has one, as `Document` expects.
    const std::vector<float> box = ParseNumbers(symbol.Own["viewBox"]);
    if (box.size() != 4 || !(box[2] > 0 && box[3] > 0))
        throw DataError({&_file, symbol.Line}, "a picture needs a viewBox of four numbers, with a positive size");
    symbol.Width = box[2];
    symbol.Height = box[3];
    _symbols.push_back(std::move(symbol));
}

// The symbol's own attribute wins over the root's, which serves as a default for the sheet. Empty
// means that neither has it; an unreadable list throws, as a wrong count does.
std::vector<float> SvgSheet::Numbers(const Symbol& symbol, std::string_view attribute, size_t count) const {
    for (const Attributes* attributes : {&symbol.Own, &_root}) {
        const auto found = attributes->find(attribute);
        if (found == attributes->end()) continue;
        std::vector<float> numbers = ParseNumbers(found->second);
        if (numbers.size() != count)
            throw DataError({&_file, symbol.Line}, fmt::format("{} takes {} number(s)", attribute, count));
        return numbers;
    }
    return {};
}

std::string SvgSheet::Document(const Symbol& symbol) const {
    // A whole sheet keeps its own viewBox, because its content is drawn in those coordinates. A
    // symbol is placed by `use` at its full size, which maps its viewBox to start at 0 0, wherever
    // it began.
    const std::string content = symbol.Id.empty()
                                    ? _text.substr(_contentBegin, _contentEnd - _contentBegin)
                                    : fmt::format(R"(<defs>{}</defs><use href="#{}" width="{}" height="{}"/>)",
                                                  PiecesNeededBy(symbol), symbol.Id, symbol.Width, symbol.Height);
    const std::string box =
        symbol.Id.empty() ? symbol.Own.at("viewBox") : fmt::format("0 0 {} {}", symbol.Width, symbol.Height);
    // Variables are filled in last, so that they work in the inherited attributes as well as in
    // the content.
    return FillVariables(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                     R"(xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{}"{}>{}</svg>)",
                                     box, InheritedAttributes(_root), content),
                         symbol);
}

// Follows references from the symbol's piece and the style sheets until no new piece turns up. An
// id that nothing has is an error.
std::string SvgSheet::PiecesNeededBy(const Symbol& symbol) const {
    std::set<size_t> needed;
    std::vector<size_t> waiting = _styleSheets;
    waiting.push_back(_pieceOfId.at(symbol.Id));
    while (!waiting.empty()) {
        const size_t index = waiting.back();
        waiting.pop_back();
        // A piece already taken is passed over, which also ends circles of references.
        if (!needed.insert(index).second) continue;
        for (const std::string& reference : _pieces[index].References) {
            const auto found = _pieceOfId.find(reference);
            if (found == _pieceOfId.end())
                throw DataError({&_file, LineAt(_pieces[index].Begin)},
                                fmt::format("nothing has the id '{}'", reference));
            waiting.push_back(found->second);
        }
    }
    std::string markup;
    // The set is sorted by index, so pieces come out in file order and later style rules still
    // follow earlier ones.
    for (const size_t index : needed)
        markup.append(_text, _pieces[index].Begin, _pieces[index].End - _pieces[index].Begin);
    return markup;
}

// Replaces each `var(--name, fallback)`, looking in the symbol's style, then the root's, then at
// the fallback. `var(--glow, #fff)` becomes `#fff` if neither style sets `--glow`; with no
// fallback either, it throws.
std::string SvgSheet::FillVariables(std::string_view markup, const Symbol& symbol) const {
    constexpr std::string_view Lead = "var(";
    std::string filled;
    size_t copied = 0;
    for (size_t at = markup.find("var(--"); at != Nowhere; at = markup.find("var(--", copied)) {
        // If the bracket is never closed, the last character stands in for it, which keeps the
        // lengths below in range.
        const size_t close = std::min(markup.find(')', at), markup.size() - 1);
        const std::string_view inside = markup.substr(at + Lead.size(), close - at - Lead.size());
        const size_t comma = inside.find(',');
        const std::string_view name = Trimmed(inside.substr(0, comma));
        auto value = StyleValue(symbol.Own, name);
        if (!value) value = StyleValue(_root, name);
        if (!value && comma != Nowhere) value = Trimmed(inside.substr(comma + 1));
        if (!value) throw DataError({&_file, symbol.Line}, fmt::format("the variable {} has no value here", name));
        filled.append(markup.substr(copied, at - copied)).append(*value);
        // The search goes on in the original markup behind the bracket, so a value just filled in
        // is not searched itself.
        copied = close + 1;
    }
    return filled.append(markup.substr(copied));
}

// Lines count from 1. This scans from the start of the text on each call.
int SvgSheet::LineAt(size_t offset) const {
    return 1 + static_cast<int>(std::ranges::count(std::string_view(_text).substr(0, offset), '\n'));
}

} // namespace tarnhold
