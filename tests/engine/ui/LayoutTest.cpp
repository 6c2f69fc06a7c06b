/*
 * Checks where the layout puts rectangles, by building small scenes from text and comparing their
 * screen rectangles in whole pixels. A test passes the children of a canvas to Show, then asks for
 * them by name through Where, with y counted upwards from the bottom. Several tests then change a
 * size, a limit or the tree and ask again, so they also cover that the layout follows such
 * changes. Show has to come first, because Item and Where look names up in the canvas it made.
 */
#include "engine/Widgets.h"
#include "engine/render/Screen.h"
#include "engine/ui/layout/Flow.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

class LayoutTest : public EngineTest {
protected:
    // The text becomes the inside of the canvas's children map, so a test writes just the entries.
    // A second call points _canvas at a new canvas, and names are looked up in that one from then
    // on.
    void Show(const std::string& children) { _canvas = Make("{Canvas: {}, children: {" + children + "}}"); }
    UiRect& Item(std::string_view name) const { return _canvas->Find(name)->Require<UiRect>(); }

    /// "left,bottom widthxheight" in whole pixels.
    std::string Where(std::string_view name) const {
        // Position and size are rounded separately: a left edge at 917.33 with a width of 106.67
        // reads as 917 and 107.
        const Rect area = Item(name).ScreenRect();
        return fmt::format("{},{} {}x{}", RoundToInt(area.Min.x), RoundToInt(area.Min.y), RoundToInt(area.Width()),
                           RoundToInt(area.Height()));
    }

    SceneObject* _canvas = nullptr;
};

TEST_F(LayoutTest, AnchorsPlaceARectangleInItsParent) {
    // A named anchor brings like edges together: top-right with margin 5 gives 200 - 5 - 40 = 155
    // and 100 - 5 - 20 = 75. A pair of fractions takes the child's centre instead: 0.25 * 200 - 20
    // = 30 and 100 - 10 = 90. Four margins run left, top, right, bottom, so the bottom edge is 200
    // - 1 - 3 = 196 wide and lies 4 up. Pivot 0 does not shift the child: 50 - 10 + 4 = 44.
    const std::pair<const char*, const char*> cases[] = {
        {"size: [40, 20]", "80,40 40x20"},
        {"size: [40, 20], anchor: top-right, margin: 5", "155,75 40x20"},
        {"size: [40, 20], anchor: left, offset: [3, 4], pivot: 0", "3,44 40x20"},
        {"size: [40, 20], anchor: above, margin: 5", "80,105 40x20"},
        {"size: [40, 20], anchor: [0.25, 1]", "30,90 40x20"},
        {"size: [0, 20], anchor: bottom-edge, margin: [1, 2, 3, 4]", "1,4 196x20"},
        {"anchor: fill, margin: [10, -10]", "10,-10 180x120"},
        {"margin: 10", "10,10 180x80"},
    };
    for (const auto& [keys, expected] : cases) {
        // Doubled braces come out of fmt as single ones; the lone pair in the middle takes the
        // keys.
        Show(fmt::format("Parent: {{anchor: bottom-left, size: [200, 100], children: {{Child: {{{}}}}}}}", keys));
        EXPECT_EQ(Where("Child"), expected) << keys;
    }
}

TEST_F(LayoutTest, TheCanvasNeverHasLessRoomThanTheSmallestInterface) {
    Show("Corner: {anchor: top-right, size: 100}");
    // The expected sizes fit a scale of height / 720: here 768 / 720 makes 100 units 106.67
    // pixels.
    Screen::SetSize({1024, 768});
    EXPECT_EQ(Where("Corner"), "917,661 107x107");
    // The height decides again, with 1440 / 720 = 2. The extra width gives more room, not a larger
    // scale.
    Screen::SetSize({3360, 1440});
    EXPECT_EQ(Where("Corner"), "3160,1240 200x200");
}

TEST_F(LayoutTest, ADialogTooWideForItsParentShrinksAsAWhole) {
    Show(R"(Parent: {anchor: bottom-left, size: [200, 100], children: {
        Window: {size: [300, 50], margin: 10, shrinkToFit: true, children: {Close: {anchor: top-right, size: 20}}},
        Plain: {size: [300, 50], margin: 10}}})");
    // Both keep their own size to lay out in; only the one that shrinks comes back inside.
    EXPECT_EQ(Where("Window"), "10,35 180x30");
    // The margin leaves 180 of the 300 wanted, a scale of 0.6 that the children share: 20 becomes
    // 12, and the corner lies at 10 + 180 - 12 = 178 and 35 + 30 - 12 = 53.
    EXPECT_EQ(Where("Close"), "178,53 12x12");
    EXPECT_EQ(Where("Plain"), "-50,25 300x50");
    EXPECT_EQ(Item("Window").Bounds().Width(), 300);

    // Where it fits, it stays at its size.
    Item("Parent").Size = {400, 100};
    EXPECT_EQ(Where("Window"), "50,25 300x50");
}

TEST_F(LayoutTest, AFlowGoesOnInANewLineWhereItsWidthEnds) {
    Show(R"(Bar: {anchor: bottom-left, Flow: {Spacing: 10, Justify: End, Align: Start}, children: {
        A: {size: [60, 30]}, B: {size: [60, 40]}, C: {size: [50, 20], margin: [6, 0, 0, 0]}, Wide: {size: [400, 10]}}})");
    // Without a size the flow is one line as wide as its content, C's left margin included: 60 +
    // 10 + 60 + 10 + 6 + 50 + 10 + 400 = 606.
    EXPECT_EQ(Where("Bar"), "0,0 606x40");
    EXPECT_EQ(Where("A"), "0,10 60x30");

    // Each line is placed on its own, and a child that is wider than the flow still has a line.
    Item("Bar").Size.x = 200;
    // A, B and C take 196 of the 200, and End puts the spare 4 before A. Wide goes below, so the
    // height is 40 + 10 + 10 = 60.
    EXPECT_EQ(Where("Bar"), "0,0 200x60");
    EXPECT_EQ(Where("A"), "4,30 60x30");
    EXPECT_EQ(Where("C"), "150,40 50x20");
    EXPECT_EQ(Where("Wide"), "-200,0 400x10");

    // Now A and B fill a line of 130, and C with its margin has one of 56. Centred, C starts at
    // (140 - 56) / 2 + 6 = 48.
    Item("Bar").Size.x = 140;
    _canvas->Find("Bar")->Require<Flow>().Justify = Alignment::Center;
    EXPECT_EQ(Where("Bar"), "0,0 140x90");
    EXPECT_EQ(Where("B"), "75,50 60x40");
    EXPECT_EQ(Where("C"), "48,20 50x20");
}

TEST_F(LayoutTest, GroupsShareRoomAndFollowTheirChildren) {
    Show(R"(Box: {anchor: bottom-left, size: [300, 0], Column: {Spacing: 10, Padding: 5}, children: {
        Line: {Row: {Spacing: 4}, children: {A: {size: [50, 30]}, B: {size: [0, 10], grow: 1}, C: {size: [0, 10], grow: 3}}},
        Foot: {size: [100, 20]},
        Free: {size: 8, anchor: top-left}}})");
    // Free has an anchor, so the column neither places nor counts it: 5 + 30 + 10 + 20 + 5 = 70.
    EXPECT_EQ(Where("Box"), "0,0 300x70");
    // The row has 290 inside the padding. A and two gaps leave 232, shared 1 to 3 as 58 and 174.
    EXPECT_EQ(Where("B"), "59,45 58x10");
    EXPECT_EQ(Where("C"), "121,45 174x10");
    EXPECT_EQ(Where("Foot"), "100,5 100x20");
    EXPECT_EQ(Where("Free"), "0,62 8x8");

    Item("A").Size.y = 50;
    EXPECT_EQ(Where("Box"), "0,0 300x90");
    // Sibling order is the order from the top, so Foot moves to 90 - 5 - 20 = 65.
    Item("Foot").Object().SetSiblingIndex(0);
    EXPECT_EQ(Where("Foot"), "100,65 100x20");
    Item("Foot").Object().SetActive(false);
    EXPECT_EQ(Where("Box"), "0,0 300x60");
    Make("size: [10, 15]", &Item("Box").Object());
    EXPECT_EQ(Where("Box"), "0,0 300x85");
    Item("Line").Object().Destroy();
    _engine.RunFrame();
    EXPECT_EQ(Where("Box"), "0,0 300x25");
}

TEST_F(LayoutTest, ButtonsInAShortRowOrParentGiveWayDownToTheirLeastWidth) {
    Show(R"(Box: {anchor: bottom-left, size: [340, 0], Row: {Spacing: 10}, children: {
        A: {size: [100, 20], minSize: [60, 0]}, B: {size: [100, 20], minSize: [60, 0]},
        Wide: {size: [200, 20], minSize: [140, 0]}, Fixed: {size: [30, 20]}}})");
    // The row wants 460 and has 340. The missing 120 comes off in the ratio of the sizes, 30, 30
    // and 60, which takes Wide right down to its least width. Fixed has no least size and gives
    // nothing.
    EXPECT_EQ(Where("A"), "0,0 70x20");
    EXPECT_EQ(Where("B"), "80,0 70x20");
    EXPECT_EQ(Where("Wide"), "160,0 140x20");
    EXPECT_EQ(Where("Fixed"), "310,0 30x20");

    // With room to spare, sizes are full again and the row is centred: (600 - 460) / 2 + 220 =
    // 290.
    Item("Box").Size.x = 600;
    EXPECT_EQ(Where("Wide"), "290,0 200x20");

    // Anchored in a parent that is too narrow, such a size gives way to the parent's room; one without a least size
    // not.
    Show(R"(Narrow: {anchor: bottom-left, size: [300, 100], children: {
        Panel: {size: [400, 50], minSize: [200, 0], margin: [20, 0]}, Stiff: {anchor: bottom, size: [400, 10]}}})");
    EXPECT_EQ(Where("Panel"), "20,25 260x50");
    EXPECT_EQ(Where("Stiff"), "-50,0 400x10");
    // The margins leave 260, less than this new minimum. The minimum wins, and the panel stays
    // centred over them: (300 - 280) / 2 = 10.
    Item("Panel").MinSize.x = 280;
    EXPECT_EQ(Where("Panel"), "10,25 280x50");
}

TEST_F(LayoutTest, AStretchedChildKeepsToItsLargestSize) {
    Show(R"(Box: {anchor: bottom-left, size: [300, 100], Column: {Align: Stretch}, children: {
        Capped: {size: [0, 20], maxSize: [200, 0]}, Free: {size: [0, 20]}}})");
    // The 0 in maxSize sets no limit on the height. The capped child is centred in the width it
    // may not fill.
    EXPECT_EQ(Where("Capped"), "50,50 200x20");
    EXPECT_EQ(Where("Free"), "0,30 300x20");
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTop) {
    Show(R"(Box: {anchor: bottom-left, size: [110, 0], Grid: {Cell: [50, 20], Spacing: 10},
                  children: {A: {size: 1}, B: {size: 1}, C: {size: 1}}})");
    // The cell size replaces the children's own. Two cells and a gap take exactly 110, so C starts
    // the second row.
    EXPECT_EQ(Where("B"), "60,30 50x20");
    EXPECT_EQ(Where("C"), "0,0 50x20");
}

TEST_F(LayoutTest, LayoutKeepsWhatCodeHasMovedAnObjectBy) {
    Show("Icon: {anchor: bottom-left, size: 20}");
    Item("Icon").MoveToScreenPoint({500, 300});
    _engine.RunFrame();
    EXPECT_EQ(Where("Icon"), "490,290 20x20");
    // The move is kept apart from Offset: setting Offset adds 10 to the moved position and does
    // not replace it.
    Item("Icon").Offset = {10, 0};
    EXPECT_EQ(Where("Icon"), "500,290 20x20");
}

TEST_F(LayoutTest, ALongTextWrapsAndLeavesItsShortNeighbourAlone) {
    Show(R"(Box: {size: [300, 0], Row: {}, children: {Short: {Label: Gold}, Long: {Label: x}}})");
    const Rect before = Item("Short").ScreenRect();
    Label& label = Item("Long").Object().Require<Label>();
    label.Text = "The treasury is full, and the royal accountant has run out of ink again.";
    EXPECT_NEAR(Item("Short").ScreenRect().Width(), before.Width(), 0.01);
    // More than twice the height of the one-line label, so the text has wrapped and the box has
    // grown with it.
    EXPECT_GT(Item("Box").ScreenRect().Height(), 2 * before.Height());
    EXPECT_LE(Item("Long").ScreenRect().Max.x, Item("Box").ScreenRect().Max.x + 0.01);
    EXPECT_FALSE(label.IsClipped());
}

} // namespace

} // namespace tarnhold
