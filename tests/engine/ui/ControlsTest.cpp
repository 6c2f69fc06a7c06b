/*
 * Plays pointer and key events into small user interfaces and checks which control answers. A test
 * describes its controls as text, the fixture puts them on a canvas and notes the name of each
 * clicked button in one string, and events are then queued with a frame run after each. Positions
 * are offsets from the point where controls without an anchor are centred, with y pointing up, so
 * a control of size 100 reaches 50 units to each side.
 */
#include "engine/Widgets.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

constexpr Vec2 Middle{640, 360};

class ControlsTest : public EngineTest {
protected:
    void Show(const std::string& children) {
        _canvas = Make("{Canvas: {}, children: {" + children + "}}");
        // Only buttons that exist now are noted. The pointer is captured by value because the loop
        // variable is gone when a click comes.
        for (Button* button : _canvas->GetAllInChildren<Button>())
            button->OnClick.Subscribe(button, [this, button] { _clicks += button->Object().Name(); });
        _engine.RunFrame();
    }

    template <class T>
    T& Get(std::string_view name) const {
        return _canvas->Find(name)->Require<T>();
    }

    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            Input::Queue(event);
            // A frame for each event lets the controls react to one before the next arrives.
            _engine.RunFrame();
        }
    }
    void Tap(Vec2 point = Middle) { Send({PointerPressed{point}, PointerReleased{point}}); }

    SceneObject* _canvas = nullptr;
    std::string _clicks;
};

TEST_F(ControlsTest, AQuickTapIsAPressInOneFrameAndAReleaseInTheNext) {
    Input::Queue(PointerPressed{{1, 2}});
    Input::Queue(PointerMoved{{9, 9}});
    Input::Queue(PointerReleased{{9, 9}});
    _engine.RunFrame();
    // Only the press is taken in the first frame. The move waits along with the release, so the
    // position is still that of the press.
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld() && !Input::PointerWentUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 2));
    _engine.RunFrame();
    EXPECT_TRUE(!Input::PointerWentDown() && !Input::PointerHeld() && Input::PointerWentUp());
}

TEST_F(ControlsTest, ATapGoesToTheTopmostControlAlone) {
    Show(R"(A: {size: 100, Button: {}, Canvas: {SortingOrder: 1}}, B: {size: 200, Button: {}},
            Picture: {size: 300, Image: {Solid: true}})");
    Tap();
    // 70 units out is beyond A's 50 but within B's 100. Picture covers B there, yet takes no taps
    // although it is solid.
    Tap(Middle + 70.0f);
    // Released outside the control it began on, a press clicks neither A nor B.
    Send({PointerPressed{Middle}, PointerReleased{Middle + 70.0f}});
    EXPECT_EQ(_clicks, "AB");

    Get<Button>("A").Interactable = false;
    Tap();
    Get<Button>("A").Interactable = true;
    Get<Button>("A").SetEnabled(false);
    Tap();
    // Whether A is not interactable or its button is disabled, it is not clicked and the tap does
    // not fall through to B.
    EXPECT_EQ(_clicks, "AB");
    EXPECT_EQ(Ui::TargetAt(Middle + 120.0f), nullptr);
}

TEST_F(ControlsTest, ACoveredControlCanBeFoundAndClickedByCode) {
    Show("A: {size: 100, Button: {}}, Cover: {anchor: fill, TapBlocker: {}}");
    Tap();
    EXPECT_TRUE(Ui::TapTargets().empty());
    // Elements are listed from the top down: the cover is at 0 and A at 1. Clicking by code does
    // not ask what lies above.
    Ui::Click(*Ui::ElementsAt(Middle).at(1).Object);
    EXPECT_EQ(_clicks, "A");
}

TEST_F(ControlsTest, AControlThatGoesAwayUnderTheFingerIsNotClicked) {
    Show("A: {size: 100, Button: {}}, B: {size: 100, Button: {}}");
    Send({PointerPressed{Middle}});
    _canvas->Find("B")->Destroy();
    // The frame of the move carries out the destruction, so B is gone before the release, which
    // then falls on A and must not click it.
    Send({PointerMoved{Middle + 20.0f}, PointerReleased{Middle}});
    EXPECT_EQ(_clicks, "");
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    Show("Group: {ToggleGroup: {}, children: {A: {size: 100, Toggle: {}}, B: {size: 9, anchor: top, Toggle: {IsOn: "
         "true}}}}");
    Tap();
    // The second tap would turn a lone toggle off, but the group keeps its last one on.
    Tap();
    EXPECT_TRUE(Get<Toggle>("A").IsOn());
    EXPECT_FALSE(Get<Toggle>("B").IsOn());
}

TEST_F(ControlsTest, AListScrollsAlongItsDirectionAndLetsItemsBeDraggedOut) {
    Show(R"(List: {size: 200, clip: true, ScrollView: Content, children: {Content: {anchor: top-edge, Column: {},
            children: {A: {size: 200, Button: {}}, B: {size: 200, Button: {}}}}}})");
    const ScrollView& list = Get<ScrollView>("List");
    // The list reaches 100 units below the middle and B begins there, so this point is on B but
    // outside the clip.
    Tap(Middle - Vec2(0, 150)); // B is there, but scrolled out of sight.

    Send({PointerPressed{Middle}, PointerMoved{Middle + Vec2(40, 10)}, PointerMoved{Middle + Vec2(300, 90)},
          PointerReleased{Middle + Vec2(300, 90)}});
    // The first move goes mostly sideways, which settles that this drag is not the list's; the 90
    // units upwards that follow do not scroll it either.
    EXPECT_EQ(list.Scrolled(), 0);

    Send({PointerPressed{Middle}, PointerMoved{Middle + Vec2(0, 60)}});
    EXPECT_FLOAT_EQ(list.Scrolled(), 60);
    Send({PointerReleased{Middle + Vec2(0, 60)}});
    _engine.RunFor(2);
    // After the release the list glides on from 60 to its end, where B fills the view.
    EXPECT_FLOAT_EQ(list.Scrolled(), list.Range());
    EXPECT_EQ(_clicks, "");
    Tap();
    EXPECT_EQ(_clicks, "B");
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndKeepsTheBackKeyToItself) {
    Show("Field: {size: [300, 50], InputField: {_label: self, MaxLength: 4}, Label: {}}");
    InputField& field = Get<InputField>("Field");
    field.Validator = [](std::u32string_view, char32_t character) { return character != U'!'; };
    int ends = 0;
    field.OnEndEdit.Subscribe(&field, [&] { ++ends; });

    Send({TextTyped{"unheard"}});
    Tap();
    // The validator refuses the exclamation mark, and the line breaks and the direction control
    // are dropped. Four characters fit, éßжx, so y is left out. Left and Backspace then remove ж,
    // and the new letter takes its place before x.
    Send({TextTyped{"é!\n\u2028\u0085\u202eßжxy"}, KeyPressed{InputKey::Left}, KeyPressed{InputKey::Backspace},
          TextTyped{"ق"}});
    EXPECT_EQ(field.Text(), "éßقx");
    Send({KeyPressed{InputKey::Back}});
    EXPECT_FALSE(Input::BackWentDown());
    Tap({5, 5});
    // The Back key and the tap elsewhere end the edit once between them, not twice.
    EXPECT_EQ(ends, 1);
}

} // namespace

} // namespace tarnhold
