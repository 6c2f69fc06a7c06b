/*
 * Checks what a play script expects of the running game, its save files or its server. An
 * Expectation looks its name up in the table Kinds, after taking off a leading "no-", and Check
 * calls the function found there, which answers whether the thing holds and what was found. These
 * functions take their words from the script line by position: the kind is word 1 and its
 * arguments start at word 2.
 */
#include "dev/play/Expectations.h"

#include "app/Application.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"
#include "dev/play/ServerState.h"
#include "dev/play/Sight.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace tarnhold {
namespace {

// Found is filled in whether or not the thing holds, because a negated expectation fails exactly
// when it does hold.
struct Finding {
    bool Holds;
    std::string Found;
};

const std::filesystem::path& UserFolder() {
    return platform::Platform::Get().Device.UserFolder();
}

/// Follows "A.B.2.C" through maps, lists and texts that hold JSON; "Count" is the length of a list, "Last" its last
/// item.
Value Follow(Value value, const std::string& path) {
    // Each step narrows value. On {"A":[5,6,7]}, "A.2" gives 7, "A.Count" 3 and "A.Last" 7.
    for (const std::string& step : Split(path, '.')) {
        // Text that is no JSON becomes an empty value. Parsing here also lets a whole file, passed
        // in as text, be the start of a path.
        if (value.IsText()) value = TryParseJson(value.AsText()).value_or(Value());
        // A step that is no number turns into the largest size_t, which is beyond every list and
        // so gives an empty value. Indexes count from 0.
        const auto index = static_cast<size_t>(ParseInt(step).value_or(-1));
        if (!value.IsList())
            value = value.Get(step);
        else if (step == "Count")
            value = value.Items().size();
        else if (step == "Last")
            value = value.Items().empty() ? Value() : value.Items().back();
        else
            value = index < value.Items().size() ? value.Items()[index] : Value();
    }
    return value;
}

// Compares as numbers when both sides parse as such, so 10 equals 10.0, and as text otherwise. The
// four order relations never hold unless both are numbers, and contains looks at the text even of
// numbers: 120 contains 2.
Finding Compare(const Value& actual, const std::string& relation, const std::string& wanted) {
    const std::string text = actual.ToString();
    const auto left = ParseDouble(text);
    const auto right = ParseDouble(wanted);
    const bool areNumbers = left && right;
    const bool isEqual = areNumbers ? *left == *right : text == wanted;
    const std::map<std::string, bool> relations{{"==", isEqual},
                                                {"!=", !isEqual},
                                                {"<", areNumbers && *left < *right},
                                                {"<=", areNumbers && *left <= *right},
                                                {">", areNumbers && *left > *right},
                                                {">=", areNumbers && *left >= *right},
                                                {"contains", text.find(wanted) != std::string::npos}};
    // An unknown relation throws instead of counting as not met, which "no-" would turn into a
    // success.
    if (!relations.contains(relation)) throw std::runtime_error(fmt::format("'{}' is no comparison", relation));
    return {relations.at(relation), fmt::format("it is {:.400}", text)};
}

Finding FindText(const std::string& wanted, const std::function<bool(const SceneObject&)>& where) {
    std::vector<std::string> texts;
    for (const auto& label : Ui::VisibleTexts())
        if (where(*label.Object)) texts.push_back(label.Text);
    const auto holdsIt = [&](const std::string& text) { return text.find(wanted) != std::string::npos; };
    return {std::ranges::any_of(texts, holdsIt), "the texts are: " + Join(texts, " | ")};
}

Finding State(const ScriptLine& line, Application&) {
    return Compare(Sight::State(), "==", line.Word(2));
}

Finding Scene(const ScriptLine& line, Application&) {
    return Compare(World::SceneName(), "==", line.Word(2));
}

Finding Object(const ScriptLine& line, Application&) {
    const size_t count = Sight::Visible(line.Word(2)).size();
    return {count > 0, fmt::format("{} of that name are on the screen", count)};
}

// A tap target also counts under the name of any object above it, so a script can name a control's
// container.
Finding Target(const ScriptLine& line, Application&) {
    const auto targets = Sight::Targets();
    const bool isThere = std::ranges::any_of(targets, [&](const Sight::Target& target) {
        for (const SceneObject* object = target.Object; object; object = object->Parent())
            if (IsNamed(*object, line.Word(2))) return true;
        return false;
    });
    return {isThere, isThere ? "a tap would work it" : "nothing of that name would answer a tap"};
}

Finding Text(const ScriptLine& line, Application&) {
    return FindText(line.Word(2), [](const SceneObject&) { return true; });
}

Finding Label(const ScriptLine& line, Application&) {
    return FindText(line.Word(3), [&](const SceneObject& label) {
        for (const SceneObject* object = &label; object; object = object->Parent())
            if (IsNamed(*object, line.Word(2))) return true;
        return false;
    });
}

// Holds when some visible text is clipped, so a script that wants none writes no-clipping.
Finding Clipping(const ScriptLine&, Application&) {
    std::vector<std::string> clipped;
    for (const auto& label : Ui::VisibleTexts())
        if (label.IsClipped) clipped.push_back(fmt::format("{} ({})", label.Object->Path(), label.Text));
    return {!clipped.empty(), "clipped are: " + Join(clipped, ", ")};
}

/// The least width and height of anything a finger must hit, in units of a screen 720 tall.
constexpr float SmallestTarget = 44;

Finding SmallTargets(const ScriptLine&, Application&) {
    std::vector<std::string> small;
    for (const auto& [object, area] : Sight::Targets()) {
        // A control is measured whole, also where a scrolled list hides part of it.
        const auto* frame = object->Get<UiRect>();
        const Rect whole = frame ? Canvas::ToScreen(*object).Bounds(frame->Bounds()) : area;
        // Pixels become units here: at a scale of 2, 88 pixels are 44 and pass. The report rounds,
        // so 43.6 is listed as 44.
        const Vec2 size = whole.Size() / Canvas::ScreenScale();
        if (size.x < SmallestTarget || size.y < SmallestTarget)
            small.push_back(fmt::format("{} ({}x{})", object->Path(), RoundToInt(size.x), RoundToInt(size.y)));
    }
    return {!small.empty(), "too small to tap are: " + Join(small, ", ")};
}

Finding CutOff(const ScriptLine&, Application&) {
    std::vector<std::string> cut;
    for (const auto& [object, axis, hidden, length] : Sight::CutOff())
        cut.push_back(fmt::format("{} ({} of {} pixels {})", object->Path(), RoundToInt(hidden), RoundToInt(length),
                                  axis == 0 ? "across" : "down"));
    return {!cut.empty(), "cut off for good are: " + Join(cut, ", ")};
}

Finding File(const ScriptLine& line, Application&) {
    const auto path = UserFolder() / line.Word(2);
    const bool isThere = std::filesystem::exists(path) && !std::filesystem::is_empty(path);
    return {isThere, isThere ? "it is there" : "it is missing or empty"};
}

// A missing file does not hold, whatever the relation, so no-save is met by it.
Finding InSaveFile(const char* name, const ScriptLine& line) {
    if (!std::filesystem::exists(UserFolder() / name)) return {false, "there is no such save"};
    return Compare(Follow(ReadFile(UserFolder() / name), line.Word(2)), line.Word(3), line.Word(4));
}

Finding Save(const ScriptLine& line, Application&) {
    return InSaveFile("SaveData", line);
}

Finding Backup(const ScriptLine& line, Application&) {
    return InSaveFile("SaveData-backup", line);
}

Finding Server(const ScriptLine& line, Application& game) {
    return Compare(Follow(ServerState::Describe(game), line.Word(2)), line.Word(3), line.Word(4));
}

} // namespace

struct ExpectationKind {
    std::string_view Name;
    size_t Arguments;
    Finding (*Look)(const ScriptLine& line, Application& game);
};

namespace {

// The number is how many words follow the name and has to match the last word the function reads:
// save reads words 2 to 4, so 3.
constexpr ExpectationKind Kinds[] = {
    {"state", 1, State},
    {"scene", 1, Scene},
    {"object", 1, Object},
    {"text", 1, Text},
    {"label", 2, Label},
    {"clipping", 0, Clipping},
    {"file", 1, File},
    {"save", 3, Save},
    {"backup", 3, Backup},
    {"server", 3, Server},
    {"small-targets", 0, SmallTargets},
    {"target", 1, Target},
    {"cut-off", 0, CutOff},
};

} // namespace

// Dropping the three characters of "no-" makes "no-text" find text. The class must declare
// _isNegated ahead of _kind, since members are initialised in the order of declaration and _kind
// reads it.
Expectation::Expectation(const ScriptLine& line, Application& game)
    : _line(line), _game(game), _isNegated(line.Word(1).starts_with("no-")),
      _kind(std::ranges::find(Kinds, line.Word(1).substr(_isNegated ? 3 : 0), &ExpectationKind::Name)) {
    if (_kind == std::end(Kinds)) throw std::runtime_error(fmt::format("'{}' cannot be expected", line.Word(1)));
}

std::string Expectation::Check() const {
    Finding finding = _kind->Look(_line, _game);
    // An empty string means met. For "no-text" with the text on the screen both sides are true, so
    // the finding is returned.
    return finding.Holds != _isNegated ? "" : std::move(finding.Found);
}

// Counts words 0 and 1 too: save takes 5 words in all.
size_t Expectation::WordCount() const {
    return 2 + _kind->Arguments;
}

} // namespace tarnhold
