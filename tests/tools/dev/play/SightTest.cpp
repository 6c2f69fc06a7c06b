#include "dev/play/Sight.h"
#include "engine/Widgets.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

struct CutCase {
    const char* Scene;
    /// Each control found, with "across" or "down".
    const char* Found;

    friend void PrintTo(const CutCase& cut, std::ostream* out) { *out << cut.Scene; }
};

class SightCutOffTest : public EngineTest, public testing::WithParamInterface<CutCase> {};

TEST_P(SightCutOffTest, FindsEveryControlOutOfSightWhereNothingScrolls) {
    // The screen is 1280 by 720, and a frame is placed around the middle unless anchored.
    Make(std::string("{Canvas: {}, children: {") + GetParam().Scene + "}}");
    _engine.RunFrame();
    std::string found;
    for (const auto& cut : Sight::CutOff())
        found +=
            fmt::format("{}{} {}", found.empty() ? "" : ", ", cut.Object->Name(), cut.Axis == 0 ? "across" : "down");
    EXPECT_EQ(found, GetParam().Found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SightCutOffTest,
    testing::Values(
        CutCase{"A: {size: 100, Button: {}}", ""}, CutCase{"A: {size: 100, offset: [600, 0], Button: {}}", "A across"},
        CutCase{"A: {size: 100, offset: [900, 0], Button: {}}", "A across"},
        CutCase{"A: {size: 100, offset: [0, -500], Button: {}}", "A down"},
        // Only controls count; a greyed one too, since what it says, such as a price, is still meant to be read.
        CutCase{"A: {size: 100, offset: [900, 0], Image: {Solid: true}}", ""},
        CutCase{"A: {size: 100, offset: [900, 0], Button: {Interactable: false}}", "A across"},
        // A frame that clips hides what lies outside it as the window's edge does.
        CutCase{"Box: {size: 200, clip: true, children: {A: {size: 100, offset: [80, 0], Button: {}}}}", "A across"},
        // A list brings out what it hides along its own direction only.
        CutCase{R"(List: {size: 200, clip: true, ScrollView: Content, children: {Content: {anchor: top-edge,
                               Column: {}, children: {A: {size: 200, Button: {}}, B: {size: 200, Button: {}},
                               C: {size: 200, offset: [900, 0], Button: {}}}}}})",
                "C across"},
        // But only as far as its content reaches: what lies beyond it never scrolls into view.
        CutCase{R"(List: {size: 200, clip: true, ScrollView: Content, children: {Content: {anchor: top-edge,
                   Column: {Padding: [0, 0, 0, -200]}, children: {A: {size: 200, Button: {}},
                   B: {size: 200, Button: {}}, C: {size: 200, Button: {}}}}}})",
                "C down"},
        // And a list that is itself out of sight never shows what scrolls into that part of it.
        CutCase{R"(List: {size: [200, 900], clip: true, ScrollView: Content, children: {Content: {anchor: top-edge,
                   Column: {}, children: {A: {size: 200, Button: {}}}}}})",
                "List down"},
        // Under a shade that takes every tap the screen behind may slide away.
        CutCase{"A: {size: 100, offset: [900, 0], Button: {}}, Shade: {anchor: fill, TapBlocker: {}}", ""},
        CutCase{"Shade: {anchor: fill, TapBlocker: {}}, A: {size: 100, offset: [900, 0], Button: {}}", "A across"}));

} // namespace
} // namespace tarnhold
