/*
 * Builds objects from templates, assets and a scene written to a temporary folder, then checks the
 * values, references and event bindings that result. The candle component offers its fields and
 * operations to the text through its description, so events written in YAML can call methods on
 * other objects. Firing those events shows that each binding found its target and got its
 * argument. A table of faulty texts checks the message and the line reported for each.
 */
#include "core/Files.h"
#include "dev/TemporaryFolder.h"
#include "engine/physics/Contact.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

struct Wick final : Asset {
    static void Describe(Schema<Wick>& schema);
    int Length = 0;
    int Width = 0;
};

DESCRIBE(Wick) {
    FIELDS(Length, Width);
}

struct Candle final : Component {
    static void Describe(Schema<Candle>& schema);
    // Has no lower limit, so the height may fall below zero.
    void Trim(int amount) { Height -= amount; }
    void Catch(const Contact& contact) { Scent = contact.OtherTag; }

    int Height = 0;
    std::string Scent;
    Handle<SceneObject> _flame;
    const Wick* _wick = nullptr;
    // Passes on a whole number, which an operation bound without an argument receives.
    Action OnLit;
    // Passes on a Contact, so Catch can be bound to it bare, while Trim has to be given its number
    // in the text.
    PassingAction<Contact> OnTouched;
};

DESCRIBE(Candle) {
    FIELDS(Height, Scent, _flame, _wick, OnLit, OnTouched);
    OPERATIONS(Trim, Catch);
}

class Templates : public EngineTest {
protected:
    void SetUp() override {
        Paths::SetData(_data.Path());
        // LongWick changes only Length and takes Width 2 from its base.
        WriteFile(_data.Path() / "config/wicks.yaml", "Wick: {Length: 1, Width: 2}\n"
                                                      "LongWick: {type: Wick, base: Wick, Length: 9}");
        WriteFile(_data.Path() / "templates/candles.yaml", R"(
Stick:
  params: {height: 3, scent: ~}
  Candle: {Height: $height, Scent: "${scent} wax", _flame: Flame, wick: Wick}
  children: {Top: {children: {Flame: {}, Smoke: {}}}}
TallStick: {template: Stick, with: {height: 8}, Candle: {_wick: LongWick}}
Dim: {active: false}
Loop: {children: {Inner: Loop}}
)");
        // TallStick has no scent of its own and hands the argument on to Stick. Names such as
        // Right/Flame may leave out the levels between, here Top.
        WriteFile(_data.Path() / "scenes/Hall.yaml", R"(
Left: {template: Stick, with: {scent: bees}, Candle: {OnLit: [Right.Trim(2), Candle.Trim, Right/Flame.SetActive(true)]}}
Right:
  template: TallStick
  with: {scent: pine}
  Candle: {OnTouched: [Candle.Catch, Left.Trim(3)]}
  override: {Top/Flame: {style: Dim}, Smoke: remove}
)");
    }

    TemporaryFolder _data;
};

TEST_F(Templates, NestOverrideReferAndBind) {
    const Handle<SceneObject> old = Make("{}");
    const Handle<SceneObject> kept = Make("{}");
    kept->KeepAcrossScenes();
    World::LoadScene("Hall");
    // Loading waits for the next frame, so the old object is still there; after that frame only
    // the one marked as kept remains.
    EXPECT_TRUE(old);
    _engine.RunFrame();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);

    const auto& left = World::Find("Left")->Require<Candle>();
    const auto& right = World::Find("Right")->Require<Candle>();
    EXPECT_EQ(right.Scent, "pine wax");
    EXPECT_EQ(right._flame->Path(), "Right/Top/Flame");
    EXPECT_EQ(std::pair(right._wick->Length, right._wick->Width), std::pair(9, 2));
    EXPECT_FALSE(right._flame->IsActive());
    // Smoke would be found here without its parent Top, so an empty result means that the override
    // removed it.
    EXPECT_FALSE(World::Find("Right/Smoke"));

    left.OnLit(1);
    // Trim(2) takes the right candle from 8 to 6. The bare Candle.Trim gets the event's 1 and
    // takes the left one from 3 to 2.
    EXPECT_EQ(std::pair(left.Height, right.Height), std::pair(2, 6));
    EXPECT_TRUE(right._flame->IsActive());

    right.OnTouched(Contact{.OtherTag = "Moth"});
    // Catch stores the tag of the contact, and Left.Trim(3) takes the left candle from 2 to -1.
    EXPECT_EQ(std::pair(left.Height, right.Scent), std::pair(-1, std::string("Moth")));
}

TEST_F(Templates, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Candel: 3", "(text):2: there is no component 'Candel'"},
        {"Candle: {Hight: 3}", "(text):2: Candle has no field 'Hight'"},
        {"Candle: tall", "(text):2: expected a whole number"},
        {"Candle: {_flame: Fire}", "(text):2: there is no object 'Fire'"},
        {"Candle: {_wick: Rope}", "(text):2: there is no entry 'Rope'"},
        {"Candle: {OnLit: Candle.Melt}", "(text):2: no 'Candle' has the operation 'Melt'"},
        {"Candle: {OnLit: Candle.Trim(much)}", "(text):2: expected a whole number"},
        {"Candle: {OnLit: Candle.Catch}", "(text):2: Catch takes a Contact, which this event does not pass on"},
        {"Candle: {OnTouched: Candle.Snuff}", "(text):2: no 'Candle' has the operation 'Snuff'"},
        {"Candle: {OnTouched: Candle.Catch(1)}", "(text):2: Catch takes no argument"},
        {"Candle: {OnTouched: Candle.Trim}", "(text):2: Trim needs an argument here"},
        {"template: Stick", "(text):2: Stick needs the argument 'scent'"},
        {"override: {Flame: {}}", "(text):2: there is no object 'Flame' to override"},
        {"template: Loop", "candles.yaml:8: 'Loop' contains itself"},
        {"tag: Again", "(text):2: 'tag' is written twice"},
    };
    for (const auto& [line, message] : cases) {
        try {
            Make(std::string("tag: Test\n") + line);
            ADD_FAILURE() << line;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // A text that fails leaves no half-built object in the world.
    EXPECT_TRUE(World::Roots().empty());
}

} // namespace
} // namespace tarnhold
