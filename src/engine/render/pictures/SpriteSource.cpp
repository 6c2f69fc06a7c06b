/*
 * Finds sprites by name, reading the SVG sheets they come from on demand into one library for the
 * whole process. `Find` loads just the sheets that a name could mean, while `All` loads the entire
 * art folder. Drawing asks the sheet for the sprite's document and hands it to the rasteriser.
 */
#include "engine/render/pictures/SpriteSource.h"

#include "core/Files.h"

namespace tarnhold {
namespace {

namespace fs = std::filesystem;

// Maps, because their entries stay where they are as more are added: sources point at their
// sheets, and callers hold pointers to the sources.
struct Library {
    std::map<std::string, SvgSheet, std::less<>> Sheets;
    std::map<std::string, SpriteSource, std::less<>> Sprites;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

fs::path ArtFolder() {
    return Paths::Data() / "art";
}

SpriteSource Measure(const SvgSheet& sheet, const SvgSheet::Symbol& symbol) {
    SpriteSource source{.Size = {symbol.Width, symbol.Height}, .Sheet = &sheet, .Symbol = &symbol};
    // An empty answer means that the attribute is absent, and the default stays.
    if (const auto n = sheet.Numbers(symbol, "data-pivot", 2); !n.empty()) source.Pivot = {n[0], n[1]};
    if (const auto n = sheet.Numbers(symbol, "data-slice", 4); !n.empty()) source.Slice = {n[0], n[1], n[2], n[3]};
    if (const auto n = sheet.Numbers(symbol, "data-ppu", 1); !n.empty()) source.PixelsPerUnit = n[0];

    const SourcePlace place{&sheet.File(), symbol.Line};
    // Written as a negation so that a NaN is refused too.
    if (!(source.PixelsPerUnit > 0)) throw DataError(place, "data-ppu must be positive");
    if (source.Slice.Left + source.Slice.Right > symbol.Width || source.Slice.Top + source.Slice.Bottom > symbol.Height)
        throw DataError(place, "data-slice is larger than the picture");
    return source;
}

void LoadSheet(std::string_view name) {
    Library& library = TheLibrary();
    const fs::path file = ArtFolder() / fmt::format("{}.svg", name);
    std::error_code error;
    // A missing file is no error here, since `Find` tries names that may not be sheets.
    if (library.Sheets.contains(name) || !fs::is_regular_file(file, error)) return;

    const SvgSheet& sheet = library.Sheets.try_emplace(std::string(name), file.string(), ReadFile(file)).first->second;
    for (const SvgSheet::Symbol& symbol : sheet.Symbols()) {
        SpriteSource source = Measure(sheet, symbol);
        source.Name = symbol.Id.empty() ? std::string(name) : fmt::format("{}/{}", name, symbol.Id);
        // Taken before the insertion. A name already present keeps its first source and the size
        // does not grow, so the numbers have no gaps.
        source.Index = library.Sprites.size();
        library.Sprites.emplace(source.Name, source);
    }
}

} // namespace

const SpriteSource* SpriteSource::Find(std::string_view name) {
    const auto& sprites = TheLibrary().Sprites;
    if (!sprites.contains(name)) {
        // `trees/oak` may be the symbol `oak` in `trees.svg` or the single picture in
        // `trees/oak.svg`. Without a slash both calls name the same sheet.
        LoadSheet(name.substr(0, name.rfind('/')));
        LoadSheet(name);
    }
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

std::vector<const SpriteSource*> SpriteSource::All() {
    // The path below the art folder, without its extension, is the sheet's name, in the same form
    // that `Find` uses.
    for (const fs::path& file : ListFiles(ArtFolder(), ".svg"))
        LoadSheet(file.lexically_relative(ArtFolder()).replace_extension().generic_string());
    std::vector<const SpriteSource*> all;
    for (const auto& [name, source] : TheLibrary().Sprites) all.push_back(&source);
    return all;
}

Picture SpriteSource::Draw(const Rasteriser& rasteriser, const Rasteriser::Cutout& cutout) const {
    const std::string document = Sheet->Document(*Symbol);
    try {
        return rasteriser.Draw(document, Size, cutout);
    } catch (const std::runtime_error& error) {
        // Adds the sheet and line to librsvg's bare message.
        throw DataError({&Sheet->File(), Symbol->Line}, error.what());
    }
}

} // namespace tarnhold
