/*
 * Takes pictures with a camera that sees only a plain background and compares the files written to
 * the user's folder. The lossless formats are compared byte for byte, JPEG only by its signature
 * and size.
 */
#include "game/framework/screen/Screenshot.h"

#include "core/Files.h"
#include "core/Yaml.h"
#include "engine/render/pictures/Picture.h"
#include "support/GameTest.h"

namespace tarnhold {
namespace {

class ScreenshotTest : public GameTest {
protected:
    /// Far from everything else in the world, so that the picture shows only the background.
    static Screenshot& MakeCamera(std::string_view fields) {
        // The doubled braces are literal ones for fmt; the last single pair takes the fields of
        // the test.
        const Value object = ParseYaml(fmt::format(
            "{{position: [0, 9000], Camera: {{enabled: false, Background: '#ff8000'}}, Screenshot: {{{}}}}}", fields));
        return *FromValue<Template>(object, Reader::Mode::Strict).Instantiate<Screenshot>();
    }
};

TEST_F(ScreenshotTest, WritesEachFormatIntoTheScreenshotsFolder) {
    Launch();
    const auto folder = UserFolder() / "Screenshots";
    // The length is given because the bytes contain zeros, which would otherwise end the string
    // after two.
    const std::string pixels("\xff\x80\x00\xff\x80\x00", 6);
    for (const char* format : {"RAW", "PPM", "PNG"})
        MakeCamera(fmt::format("Name: Tiny, Width: 2, Height: 1, Format: {}", format)).TakeShot();
    EXPECT_EQ(ReadFile(folder / "Tiny.raw"), pixels);
    EXPECT_EQ(ReadFile(folder / "Tiny.ppm"), "P6\n2 1\n255\n" + pixels);
    EXPECT_EQ(Picture::Load(folder / "Tiny.png").value().ToRgb(), pixels);

    // Only the name is set, so this shows the defaults: JPEG at 1920 by 1080.
    MakeCamera("Name: Castle").TakeShot();
    EXPECT_TRUE(ReadFile(folder / "Castle.jpg").starts_with("\xff\xd8"));
    const Picture castle = Picture::Load(folder / "Castle.jpg").value();
    EXPECT_EQ(Vec2i(castle.Width, castle.Height), Vec2i(1920, 1080));
}

TEST_F(ScreenshotTest, AFailedWriteReachesTheCaller) {
    Launch();
    // A folder that is not empty stands where the file should go, so it can neither be opened for
    // writing nor simply replaced.
    std::filesystem::create_directories(UserFolder() / "Screenshots/Castle.jpg/blocked");
    EXPECT_THROW(MakeCamera("Name: Castle, Width: 8, Height: 8").TakeShot(), std::system_error);
}

} // namespace
} // namespace tarnhold
