/*
 * Tests the ground layer that the game's data passes through: JSON, dates, formatting, rounding,
 * UTF-8, events, file writes and the record of data faults. `Pie` and its parts exist for the JSON
 * tests, which write a record to text, read it back, and feed it odd or impossible input. The
 * other tests stand alone and compare results with literal values.
 */
#include "core/DataFault.h"
#include "core/Event.h"
#include "core/Files.h"
#include "core/Format.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "core/Yaml.h"
#include "dev/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace tarnhold {
namespace {

// The gap before 7 tells an enumerator's value from its position: `Spiced` is third but must be
// written as 7.
NAMED_ENUM(Flavour, None = -1, Plain, Spiced = 7);

struct Filling {
    static void Describe(Schema<Filling>& schema);
    virtual ~Filling() = default;
};

struct Jam final : Filling {
    static void Describe(Schema<Jam>& schema) { FIELDS(Spoons); }
    int Spoons = 0;
};

// Defined down here because `Subtypes<Jam>` needs `Jam` to be complete, while `Jam` needs its base
// first.
void Filling::Describe(Schema<Filling>& schema) {
    schema.Subtypes<Jam>();
}

// Has a field of each sort that the JSON tests cover. The order in `FIELDS` is the order in the
// text.
struct Pie {
    static void Describe(Schema<Pie>& schema) { FIELDS(Weight, Kind, Slices, Baker, Inside, Baked, Keeps); }
    float Weight = 0.1f;
    Flavour Kind = Flavour::Spiced;
    int Slices = 8;
    std::optional<std::string> Baker;
    std::shared_ptr<Filling> Inside;
    DateTime Baked;
    // 26.5 hours are one day, two hours and thirty minutes, hence "1.02:30:00" in the JSON.
    TimeSpan Keeps = TimeSpan::FromHours(26.5);
};

TEST(Json, WritesRecordsInDeclaredOrderAndReadsThemBack) {
    const std::string text = R"({"Weight":0.1,"Kind":7,"Slices":8,"Baker":null,"Inside":{"$type":"Jam","Spoons":0},)"
                             R"("Baked":"0001-01-01T00:00:00","Keeps":"1.02:30:00"})";
    EXPECT_EQ(ToJson(Pie{.Inside = std::make_shared<Jam>()}), text);
    EXPECT_EQ(ToJson(FromJson<Pie>(text)), text);
}

TEST(Json, ReadsLenientlyButRefusesWhatCannotBeMeant) {
    // Names match in any case, a number may come as a string and an enum by name, and the unknown
    // `Crust` is skipped. `Weight` is absent and keeps its default.
    const auto pie = FromJson<Pie>(R"({"slices":"3","KIND":"Plain","Crust":[1]})");
    EXPECT_EQ(pie.Slices, 3);
    EXPECT_EQ(pie.Kind, Flavour::Plain);
    EXPECT_EQ(pie.Weight, 0.1f);

    // In order: nesting deep enough to exhaust a recursive parser's stack, a number beyond `int`,
    // an array for a record, a `$type` that is no `Filling`, text after the end, a day that does
    // not exist, and a number beyond `float`.
    for (const std::string& text : {std::string(100'000, '['), std::string(R"({"Slices":3e10})"), std::string("[]"),
                                    std::string(R"({"Inside":{"$type":"Pie"}})"), std::string(R"({"Slices":1} x)"),
                                    std::string(R"({"Baked":"2023-02-30"})"), std::string(R"({"Weight":1e300})")})
        EXPECT_THROW(FromJson<Pie>(text), DataError) << text.substr(0, 40);
}

TEST(DateTime, KeepsItsKindThroughText) {
    // Helsinki is at +02:00 in winter and +03:00 in summer, so the offsets below are the local
    // ones and survive the round trip.
    setenv("TZ", "Europe/Helsinki", 1);
    tzset();
    for (const char* text : {"2024-02-29T23:59:59.1234567Z", "2024-07-01T12:00:00.5+03:00", "2024-01-01T00:00:00+02:00",
                             "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    // A foreign offset becomes local time: 00:30 at -01:00 is 01:30 UTC, which is 04:30 in
    // Helsinki's summer.
    EXPECT_EQ(DateTime::Parse("2024-07-01T00:30:00-01:00").value().ToString(), "2024-07-01T04:30:00+03:00");
    // Arithmetic stops at the ends of the range instead of wrapping round.
    EXPECT_EQ(DateTime::Min() - TimeSpan::FromDays(1e30), DateTime::Min());
    EXPECT_EQ(TimeSpan::Parse("-3.00:00:01.25").value().TotalSeconds(), -259201.25);
}

TEST(Format, FillsPlaceholders) {
    // A positive width pads on the left and a negative one on the right: 7 as `00` in four places
    // is "  07", and in -3 places "7  ".
    EXPECT_EQ(Format("{1}{0,4:00}|{0,-3}|{{0}}", 7, Flavour::Spiced), "Spiced  07|7  |{0}");
    EXPECT_EQ(Format("{0:0.##} {1} {2:N0} {0:F2}", 2.5f, 3.0f, -1234567), "2.5 3 -1,234,567 2.50");
    // An index without an argument and malformed braces stay in the text as they are.
    EXPECT_EQ(Format("{3} {x} {", "a"), "{3} {x} {");
}

TEST(Numbers, RoundHalvesToEvenAndNeverOverflow) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(FloorToInt(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt(1e30), std::numeric_limits<int>::max());
}

TEST(Utf8, ReplacesWhatIsBroken) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aß€\U0001F3F0")), "aß€\U0001F3F0");
    // Each broken byte gives one replacement character: two for the overlong pair, two for the
    // sequence cut short after `z`.
    EXPECT_EQ(DecodeUtf8("\xc0\xafz\xe2\x82"), U"\ufffd\ufffdz\ufffd\ufffd");
}

TEST(Event, ToleratesChangesWhileFiring) {
    Event<> event;
    Tracked first;
    Tracked second;
    auto third = std::make_unique<Tracked>();
    std::string calls;
    // The first firing yields "1" alone: the second and third listeners are gone before their
    // turn, and the one added meanwhile waits for the next firing, which adds "4".
    event.Subscribe(&first, [&] {
        calls += '1';
        event.Unsubscribe(&first);
        event.Unsubscribe(&second);
        third.reset();
        event.Subscribe(nullptr, [&] { calls += '4'; });
    });
    event.Subscribe(&second, [&] { calls += '2'; });
    event.Subscribe(third.get(), [&] { calls += '3'; });
    event();
    event();
    EXPECT_EQ(calls, "14");
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "Save";
    WriteFile(file, "old");
    // The link stands where `WriteFile` puts its new content first. Writes to /dev/full fail as on
    // a full disk, so `Save` must not have been touched by then.
    std::filesystem::create_symlink("/dev/full", folder.Path() / "Save.tmp");
    EXPECT_THROW(WriteFile(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(DataFault, KeepsTheFirstFaultOfADataFileThatAGuardedCallbackMet) {
    const TemporaryFolder folder;
    const auto fail = [](const std::function<void()>& read) { RunGuarded("a test", read); };
    // A bad answer or save is no fault of the game's content.
    fail([] { ParseJson("{"); });
    fail([] { throw std::runtime_error("no network"); });
    EXPECT_EQ(DataFault::First(), "");

    fail([&] { LoadYaml(folder.Path() / "Missing.yaml"); });
    // A fault in a data file too, but it comes second and must not replace the first.
    fail([] { ParseYaml("a: [", "Later.yaml"); });
    EXPECT_EQ(DataFault::First(), (folder.Path() / "Missing.yaml").string() + ": No such file or directory");
}

TEST(DataFault, PointsAtTheLineOfAFaultInAReadFile) {
    // The repeated key is on the second line, and that is the line to be named, not the first use.
    RunGuarded("a test", [] { ParseYaml("a: 1\na: 2", "Scene.yaml"); });
    EXPECT_EQ(DataFault::First(), "Scene.yaml:2: 'a' is written twice");
}

} // namespace
} // namespace tarnhold
