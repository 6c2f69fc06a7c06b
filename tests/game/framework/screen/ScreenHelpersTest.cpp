/*
 * Checks three helpers that fit things to the screen or draw the eye: the forced camera ratio, the
 * safe area panel and the warning flash. The first two are read after a frame has run, since they
 * react to a changed screen during the frame.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/framework/screen/VisualEffects.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

class ScreenHelpersTest : public EngineTest {};

TEST_F(ScreenHelpersTest, AForcedAspectRatioLeavesBarsOnTheSpareSides) {
    const Camera& camera = Make("{Camera: {}, ForceCameraAspectRatio: {Width: 2, Height: 1}}")->Require<Camera>();
    // For a ratio of 2:1, a screen of 800 by 800 keeps a height of 400 with bars of 200 above and
    // below, and 1600 by 400 keeps a width of 800 with bars of 400 at the sides.
    const std::pair<Vec2i, Rect> cases[] = {{{800, 800}, {{0, 200}, {800, 600}}},
                                            {{1600, 400}, {{400, 0}, {1200, 400}}},
                                            {{800, 400}, {{0, 0}, {800, 400}}}};
    for (const auto& [screen, pixels] : cases) {
        Screen::SetSize(screen);
        _engine.RunFrame();
        EXPECT_EQ(camera.PixelRect(), pixels);
        EXPECT_EQ(camera.ScreenToWorld(pixels.Max), Vec2(10, 5));
    }
}

TEST_F(ScreenHelpersTest, APanelFollowsTheSafeAreaAlongItsAxes) {
    SceneObject* canvas = Make("{Canvas: {}, children: {Panel: {SafeAreaPanel: {ConformY: false}}}}");
    Screen::SetSafeArea({{80, 20}, {1120, 700}});
    _engine.RunFrame();
    // With ConformY off only 80 and 1120 come from the safe area; the height stays that of the
    // screen, 0 to 720.
    EXPECT_EQ(canvas->Find("Panel")->Require<UiRect>().ScreenRect(), (Rect{{80, 0}, {1120, 720}}));
}

TEST_F(ScreenHelpersTest, ASecondWarningFlashIsIgnoredAndTheLabelIsRestored) {
    VisualEffects& effects = Make("VisualEffects")->Require<VisualEffects>();
    Label& label = Make("Label: {FontSize: 30, Color: white}")->Require<Label>();
    // The second request comes while the first flash still runs. If it started from the tinted,
    // enlarged label, it could restore those values instead of white and 30.
    for (int request = 0; request < 2; ++request) {
        label.StartRoutine(effects.InsufficientResourcesEffect(&label));
        _engine.RunFor(0.2f);
        EXPECT_NE(label.Color, Color::White());
        EXPECT_GT(label.FontSize, 30);
    }
    _engine.RunFor(1.5f);
    EXPECT_EQ(label.Color, Color::White());
    EXPECT_EQ(label.FontSize, 30);
}

} // namespace
} // namespace tarnhold
