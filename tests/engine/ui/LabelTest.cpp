/*
 * Checks how labels turn marked-up text into plain text, lines and inline pictures. Most tests put
 * a label on a canvas and ask it for the result, while one feeds random text straight to the text
 * block beneath. Malformed input is the main concern: what is not a valid tag has to stay visible
 * as text, and no mixture may break the layout.
 */
#include "engine/Widgets.h"
#include "engine/ui/text/TextBlock.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

class LabelTest : public EngineTest {
protected:
    // Each call builds a canvas of its own, so several labels can exist side by side. The size is
    // set after building and the label is centred on x = 640, so 400 units reach from 440 to 840.
    static Label& Show(const std::string& text, Vec2 size = {400, 60}) {
        Label& label = *Make("{Canvas: {}, children: {Text: {Label: {FontSize: 30}}}}")->GetInChildren<Label>();
        label.Frame().Size = size;
        label.Text = text;
        return label;
    }
};

TEST_F(LabelTest, OnlyWellFormedTagsAreTakenOut) {
    // Tags may close in any order or not at all, but a closing tag without its opening one stays
    // as text, as do unknown names and values. A picture adds nothing to the plain text. An
    // invalid byte becomes U+FFFD, and a control character vanishes.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>a</color> & <size=40><voffset=3>b</size></voffset>", "a & b"},
        {"<color=\"#0f0\">open <b>tags", "open tags"},
        {"1<sprite=30>2<br>3", "12\n3"},
        {"<noparse><sprite=30></noparse><s>x</s>", "<sprite=30>x"},
        {"<noparse><b>", "<b>"},
        {"a < b > c <", "a < b > c <"},
        {"<<b>x</i>", "<x</i>"},
        {"<sprite=999><color=nope><size=big><span>", "<sprite=999><color=nope><size=big><span>"},
        {"bad \xff byte\x01", "bad \uFFFD byte"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(Show(source).PlainText(), plain);
}

TEST_F(LabelTest, AnyJumbleOfTagsCanBeFittedAndDrawn) {
    // Extreme sizes and offsets, unclosed tags, a character cut off after two of its three bytes,
    // and both writing directions.
    const std::vector<std::string> pieces = {
        "<size=1e9>", "<size=-1>", "</size>", "<voffset=-900>", "<sprite=31>", "<",         ">",     "\n",
        " ",          "قلعة",      "word",    "\xe2\x80",       "\u202e",      "<noparse>", "\u2029"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    Random random(7);
    for (int round = 0; round < 60; ++round) {
        std::string text;
        // The count is drawn once and may be 0, which tests the empty text as well.
        for (int i = random.Int(0, 12); i > 0; --i) text += random.Pick(pieces);
        TextBlock block(text, {.Outline = 2});
        block.Fit({random.Float(0, 200), random.Float(0, 80)}, Alignment::Start);
        EXPECT_TRUE(IsFinite(block.CaretAt(text.size()).Min)) << text;
        // Even a text with nothing to show has to yield a picture.
        EXPECT_TRUE(block.Render(1, {}, {}).Pixels) << text;
    }
}

TEST_F(LabelTest, TextShrinksToItsSmallestSizeBeforeItClips) {
    EXPECT_FALSE(Show("Schlachtfeld", {120, 30}).IsClipped());
    // The same word fits a width of 120 but not 40, so shrinking has a limit, and clipping begins
    // beyond it.
    EXPECT_TRUE(Show("Schlachtfeld", {40, 30}).IsClipped());
}

TEST_F(LabelTest, PicturesFollowTheDirectionOfTheScript) {
    Label& latin = Show("<sprite=30> gold <sprite=31>");
    Label& arabic = Show("<sprite=30> ذهب <sprite=31>");
    latin.Align = arabic.Align = Alignment::Start;
    const auto forwards = latin.InlinePictures();
    const auto backwards = arabic.InlinePictures();
    ASSERT_EQ(forwards.size(), 2U);
    ASSERT_EQ(backwards.size(), 2U);
    // Pictures keep the order of the source even where they are laid out from right to left.
    EXPECT_EQ(backwards[1].Index, 31);
    EXPECT_NEAR(forwards[0].ScreenRect.Min.x, 440, 1);
    // Start is the right edge for Arabic: 640 + 200 = 840, where Latin begins at 640 - 200 = 440.
    EXPECT_NEAR(backwards[0].ScreenRect.Max.x, 840, 1);
    EXPECT_GT(forwards[1].ScreenRect.Min.x, forwards[0].ScreenRect.Max.x);
    EXPECT_LT(backwards[1].ScreenRect.Max.x, backwards[0].ScreenRect.Min.x);
    EXPECT_NEAR(forwards[0].ScreenRect.Centre().y, 360, 1);
}

} // namespace

} // namespace tarnhold
