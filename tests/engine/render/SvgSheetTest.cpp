/*
 * Checks how a sheet of SVG symbols is split into documents that stand alone, and how those are
 * drawn and cached. A sheet is parsed from text, each symbol is turned into a document with what
 * it refers to, and a rasteriser draws that document so that single pixels can be compared as ARGB
 * values. Faulty markup must end in a DataError that names the place.
 */
#include "engine/render/pictures/SvgSheet.h"

#include "core/Files.h"
#include "core/Value.h"
#include "engine/render/pictures/Rasteriser.h"

#include <gtest/gtest.h>

namespace tarnhold {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

TEST(SvgSheetTest, ASymbolTakesOnlyWhatItUsesAndItsOwnVariables) {
    // The raw string needs its own delimiter, because url(#dye)" contains the )" that would end a
    // plain one. Both symbols reach the gradient through the cloth, so the colour depends on which
    // --main applies: red takes #f00 from the root, blue sets #00f itself.
    const SvgSheet sheet("flags.svg", R"svg(<svg style="--main:#f00" data-ppu="20">
        <!-- <symbol id="commented"/> -->
        <defs>
          <linearGradient id="dye"><stop stop-color="var(--main)"/></linearGradient>
          <g id="cloth"><rect width="4" height="2" fill="url(#dye)"/></g>
          <g id="unused"/>
        </defs>
        <symbol id="red" viewBox="0 0 4 2"><use href="#cloth"/></symbol>
        <symbol id="blue" viewBox="0 0 4 2" style="--main: #00f" data-ppu="5"><use href="#cloth"/></symbol>
    </svg>)svg");
    ASSERT_EQ(sheet.Symbols().size(), 2u);
    const SvgSheet::Symbol &red = sheet.Symbols()[0], &blue = sheet.Symbols()[1];

    EXPECT_FALSE(Contains(sheet.Document(red), "unused"));
    EXPECT_EQ(Rasteriser().Draw(sheet.Document(red), {4, 2}, {Vec2i(8)}).At(7, 7), 0xffff0000);
    EXPECT_EQ(Rasteriser().Draw(sheet.Document(blue), {4, 2}, {Vec2i(8)}).At(0, 0), 0xff0000ff);
    // Attributes are inherited as variables are: red has no data-ppu and gets the root's 20, while
    // blue's own 5 wins.
    EXPECT_EQ(sheet.Numbers(red, "data-ppu", 1), std::vector{20.0f});
    EXPECT_EQ(sheet.Numbers(blue, "data-ppu", 1), std::vector{5.0f});
}

TEST(SvgSheetTest, FaultsNameTheFileAndLine) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(<symbol id="a"/>)", "viewBox"},
        {R"(<symbol id="a" viewBox="0 0 1 1"><g></symbol>)", "unexpected </symbol>"},
        {R"(<symbol id="a" viewBox="0 0 1 1" broken/>)", "broken <symbol>"},
        {R"(<g id="a"/><symbol id="a" viewBox="0 0 1 1"/>)", "used twice"},
        {R"(<symbol id="a" viewBox="0 0 1 1"><use href="#gone"/></symbol>)", "'gone'"},
        {R"x(<symbol id="a" viewBox="0 0 1 1" fill="var(--dye)"/>)x", "--dye"},
    };
    for (const auto& [markup, message] : faults) {
        try {
            const SvgSheet sheet("bad.svg", std::string("<svg>\n") + markup + "</svg>");
            // A fault may show while parsing or only when the document is put together, so both
            // steps stand inside the try.
            sheet.Document(sheet.Symbols().front());
            ADD_FAILURE() << "accepted " << markup;
        } catch (const DataError& error) {
            EXPECT_TRUE(Contains(error.what(), "bad.svg:2") && Contains(error.what(), message)) << error.what();
        }
    }
}

TEST(SvgSheetTest, ASlowPictureIsCachedAndADamagedCacheIsIgnored) {
    // The process id keeps test runs at the same time out of each other's cache.
    const auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("tarnhold-pictures-{}", getpid());
    const char* document =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><circle cx="1" cy="1" r="1"/></svg>)";
    // Each call makes a new Rasteriser, so only the folder can carry a picture from one draw to
    // the next.
    const auto draw = [&] { return Rasteriser(folder).Draw(document, {2, 2}, {Vec2i(3000)}).At(1500, 1500); };

    EXPECT_EQ(draw(), 0xff000000);
    const auto files = ListFiles(folder, ".argb");
    ASSERT_EQ(files.size(), 1u);
    // The file keeps its size but has every byte changed, so reading back 0x7f7f7f7f proves that
    // the second draw came from the cache.
    WriteFile(files[0], std::string(std::filesystem::file_size(files[0]), '\x7f'));
    EXPECT_EQ(draw(), 0x7f7f7f7fu);
    // Nine bytes cannot hold the picture, so it is drawn anew and the circle's centre is black
    // again.
    WriteFile(files[0], "cut short");
    EXPECT_EQ(draw(), 0xff000000);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace tarnhold
