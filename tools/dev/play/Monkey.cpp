/*
 * Picks random input for the game, leaning towards controls that it has tried less, and notices
 * when it is getting nowhere. `Next` first records what is on the screen, then chooses an action.
 * The table of tries that `WatchProgress` fills steers `PickPoint` and supplies the figures for
 * `Report`. Rough mode adds network switches and backward time skips, and widens the errors that
 * `AskedFor` accepts.
 */
#include "dev/play/Monkey.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace tarnhold {
namespace {

using Gesture = Monkey::Gesture;

/// More actions than the longest battle lasts.
constexpr int Patience = 800;
/// Whoever can reach this button is in the kingdom with nothing in the way.
constexpr std::string_view HomeButton = "BattleButton";
constexpr int PercentAfterFinger = 25;
constexpr size_t LongestFingerTrail = 30;
constexpr int LongPauseFrames = 120;
constexpr int ShortPauseFrames = 20;

/// In a thousand; the rest are taps.
constexpr std::pair<Gesture, int> GestureChances[] = {
    {Gesture::Drag, 170}, {Gesture::Back, 40},     {Gesture::Scroll, 30},    {Gesture::Type, 10},
    {Gesture::Look, 5},   {Gesture::SkipTime, 10}, {Gesture::SwitchAway, 4}, {Gesture::SwitchNetwork, 10}};

const std::vector<std::string> Typings{"Sir Monkey\n", "\b\b\b\b",     "\n",
                                       "<b>{0}%s\\\"", "قلعة 城 🏰\n", std::string(70, 'W')};
// The last is 25 hours, which is sure to cross into another day.
const std::vector<double> SkippedMinutes{1, 10, 90, 1500};

} // namespace

Monkey::Action Monkey::Next() {
    const Targets targets = Sight::Targets();
    WatchProgress(targets);
    WatchFinger();
    // While a fingertip shows, some actions become drags between two points of its recent path,
    // which random points would seldom hit.
    if (!_fingerTrail.empty() && _random.Int(0, 100) < PercentAfterFinger)
        return {Gesture::Drag, _random.Pick(_fingerTrail), _random.Pick(_fingerTrail)};

    Action action{PickGesture()};
    action.FramesAfter = _random.Int(0, 10) == 0 ? LongPauseFrames : _random.Int(0, ShortPauseFrames);
    action.Notches = _random.Int(-4, 6);
    switch (action.Kind) {
    // Falls through to pick the start as well, which is aimed at a control more often than the end
    // is.
    case Gesture::Drag: action.To = PickPoint(targets, 50); [[fallthrough]];
    case Gesture::Scroll:
    case Gesture::Tap:
        action.From = PickPoint(targets, 80);
        // A press that would quit the game is replaced by going back, so that the run continues.
        if (Sight::WouldQuit(action.From)) action.Kind = Gesture::Back;
        break;
    case Gesture::Type: action.Text = _random.Pick(Typings); break;
    case Gesture::SkipTime:
        action.Skip = TimeSpan::FromMinutes(_random.Pick(SkippedMinutes));
        // Time runs backwards in rough mode only.
        if (_isRough && _random.Int(0, 3) == 0) action.Skip = -action.Skip;
        break;
    default: break;
    }
    return action;
}

void Monkey::WatchProgress(const Targets& targets) {
    bool hasProgressed = false;
    if (const std::string state = Sight::State(); state != _state) {
        _state = state;
        ++_visits[state];
        hasProgressed = true;
    }
    // `try_emplace` adds a control with 0 tries and reports whether its path is new. `|=`
    // evaluates its right side each time, so every control is recorded even after progress is
    // known.
    for (const Sight::Target& target : targets)
        hasProgressed |= _tries.try_emplace(target.Object->Path()).second || target.Object->Name() == HomeButton;

    _actionsWithoutProgress = hasProgressed ? 0 : _actionsWithoutProgress + 1;
    // The counter restarts at any progress, so this throws at the 801st action in a row without
    // it.
    if (_actionsWithoutProgress > Patience)
        throw std::runtime_error(fmt::format("stuck: {} actions led nowhere new, nor back to the kingdom", Patience));
}

void Monkey::WatchFinger() {
    const Targets fingers = Sight::Visible("Fingertip");
    // Forgets the path once the fingertip is gone, so that its drags do not carry on into other
    // screens.
    if (fingers.empty()) return _fingerTrail.clear();
    if (_fingerTrail.size() == LongestFingerTrail) _fingerTrail.erase(_fingerTrail.begin());
    _fingerTrail.push_back(fingers.front().Area.Centre());
}

Gesture Monkey::PickGesture() {
    int roll = _random.Int(0, 1000);
    for (const auto& [gesture, chance] : GestureChances) {
        // Each chance takes its slice off the roll: 200 less 170 leaves 30, and less 40 falls
        // below zero, which gives `Back`. The slices add up to 279, so a roll from there on is a
        // tap.
        roll -= chance;
        if (roll < 0) return gesture == Gesture::SwitchNetwork && !_isRough ? Gesture::Tap : gesture;
    }
    return Gesture::Tap;
}

Vec2 Monkey::PickPoint(const Targets& targets, int percentOnTarget) {
    // The check for an empty list comes first, as there would be nothing to pick from below.
    if (targets.empty() || _random.Int(0, 100) >= percentOnTarget)
        return Screen::Size() * Vec2{_random.Float(), _random.Float()};

    // The less tried of two, which still leaves the well-worn ways a chance.
    const Sight::Target first = _random.Pick(targets);
    const Sight::Target second = _random.Pick(targets);
    // Both picks may be the same control, and a tie goes to the first.
    const Sight::Target& chosen = _tries[first.Object->Path()] <= _tries[second.Object->Path()] ? first : second;
    ++_tries[chosen.Object->Path()];
    return chosen.Area.Centre();
}

// Tells errors that the monkey's own input can cause from real failures. Connection errors are
// excused in rough mode only, since `PickGesture` does not switch the network otherwise.
bool Monkey::AskedFor(const std::string& error) const {
    const auto says = [&](const char* text) { return error.find(text) != std::string::npos; };
    // A cut network also leaves no advertisement loaded to show.
    return says("CouponCodeNotFound") || (_isRough && (says("unreachable") || says("Coupon error: ConnectionError") ||
                                                       says("because it is not available")));
}

std::string Monkey::Report() const {
    // Controls are listed from first sight with 0 tries, so only those above 0 were worked.
    const auto tried = std::ranges::count_if(_tries, [](const auto& control) { return control.second > 0; });
    std::string report = fmt::format("The monkey worked {} of the {} controls it saw", tried, _tries.size());
    for (const auto& [state, visits] : _visits)
        if (!state.starts_with("Begin") && !state.starts_with("Exit")) report += fmt::format(", {} {}", state, visits);
    return report;
}

} // namespace tarnhold
