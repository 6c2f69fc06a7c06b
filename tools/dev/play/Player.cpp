/*
 * Turns script lines into queued input, clock jumps and platform switches, then runs frames so
 * that the game can respond. Run looks the command up in a table, calls its method and turns an
 * exception into a printed failure with a screenshot. Methods that need a target or a condition
 * wait through Await, which steps the game until a check returns an empty string. Meanwhile the
 * log hook collects unread lines for `wait-for log` and errors that make a later command fail.
 */
#include "dev/play/Player.h"

#include "core/Json.h"
#include "core/Random.h"
#include "core/Strings.h"
#include "dev/play/Expectations.h"
#include "dev/play/ServerState.h"
#include "dev/play/Sight.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

namespace tarnhold {
namespace {

// Patience is counted in seconds of game frames, not in real time, so a slow machine gets no fewer
// tries.
constexpr double TargetPatience = 10;
constexpr double DefaultPatience = 30;
constexpr int DragFrames = 12;

// Rounds to the nearest whole frame, so less than half a frame gives none.
int FramesIn(double seconds) {
    return RoundToInt(seconds / Engine::StandardFrame);
}

/// From a screenshot's pixels.
Vec2 PointOnScreen(Vec2 pixel) {
    if (!Rect{Vec2(0), Screen::Size()}.Contains(pixel)) throw std::runtime_error("the point is off the screen");
    return Sight::FromPicture(pixel);
}

bool IsOn(const ScriptLine& line) {
    if (line.Word(1) != "on" && line.Word(1) != "off") throw std::runtime_error("expected on or off");
    return line.Word(1) == "on";
}

} // namespace

// Called while `_game` is being initialised, so it may use only the members declared before
// `_game`. Both generators are seeded here, before the game exists, so that start-up draws repeat
// too; the inverted seed gives decoration a different sequence.
ApplicationOptions Player::GameOptions() {
    Random::Rules().Seed(_options.Seed);
    Random::Decoration().Seed(~_options.Seed);
    ApplicationOptions options = _options.Game;
    // The server's address is kept even when no link is wanted, because a later `link` command
    // needs it to open one in mid-game.
    options.RouteToServer = [this](const std::string& serverUrl) {
        _serverUrl = serverUrl;
        return _options.Link ? OpenLink(serverUrl) : serverUrl;
    };
    return options;
}

// Creates the link on the first call and reuses it afterwards, so later calls only hand over new
// settings.
std::string Player::OpenLink(const std::string& serverUrl) {
    if (!_link) _link = std::make_unique<Link>(serverUrl, _options.Seed);
    _link->Set(_options.Link.value_or(LinkSettings{}));
    // The link counts the cuts down from here; handing them over again with the next change would cut more answers.
    if (_options.Link && !_options.Link->Cuts.empty()) {
        // The settings no longer show the cuts once they are cleared, so this flag remembers that
        // answers may still be cut.
        _hasGivenCuts = true;
        _options.Link->Cuts.clear();
    }
    return _link->Url();
}

// The hook is in place before the game starts, so errors during start-up are caught and attributed
// to "start-up". With KeepGoing, errors still reach the unread log but never fail a command.
Player::Player(const PlayOptions& options)
    : _options(options), _hook([this](LogLevel level, const std::string& text) {
          _unreadLog.push_back(text);
          if (level == LogLevel::Error && !_options.KeepGoing) _errors.push_back({text, _currentLine});
      }),
      _game(GameOptions()) {
    // Has to follow the construction of `_game`, which may have opened the link and set
    // `_hasGivenCuts`.
    _game.HoldFramesForAnswers(!_options.Link || (_options.Link->IsClean() && !_hasGivenCuts));
}

bool Player::Run(const ScriptLine& line) {
    static const std::map<std::string, void (Player::*)(const ScriptLine&)> commands{
        {"tap", &Player::Tap},
        {"tap-text", &Player::TapText},
        {"tap-at", &Player::TapAt},
        {"tap-while", &Player::TapWhile},
        {"drag", &Player::Drag},
        {"scroll", &Player::Scroll},
        {"type", &Player::Type},
        {"back", &Player::Back},
        {"wait", &Player::Wait},
        {"wait-for", &Player::WaitFor},
        {"skip", &Player::Skip},
        {"focus", &Player::Focus},
        {"network", &Player::Network},
        {"server", &Player::Server},
        {"link", &Player::ChangeLink},
        {"quit", &Player::Quit},
        {"kill", &Player::Kill},
        {"expect", &Player::Expect},
        {"dump", &Player::Dump},
        {"shot", &Player::Shot},
        {"monkey", &Player::LetMonkeyPlay}};

    // Set before anything runs, because the hook stamps each error with the line current at that
    // moment.
    _currentLine = line.Describe();
    try {
        // An error is forgiven when the very next commands wait for it.
        if (line.Command() != "wait-for" || line.Word(1) != "log") ThrowOnLoggedError();
        const auto command = commands.find(line.Command());
        if (command == commands.end()) throw std::runtime_error("there is no such command while the game runs");
        (this->*command->second)(line);
        // A tap or a press of Back can make the game quit by itself. It is then shut down as by
        // `quit`, unless this command has already ended it.
        if (World::IsQuitting() && !_hasEnded) Quit(line);
        return true;
    } catch (const std::exception& error) {
        // `_currentLine` may by now name an earlier command, the one during which the reported
        // error was logged.
        fmt::print(stderr, "{}: {}\n", _currentLine, error.what());
        // The picture is named after the main script even when an included file failed: tour.txt
        // gives tour-failed.png, and standard input gives play-failed.png.
        const auto stem = line.File == "-" ? "play" : std::filesystem::path(_options.Script).stem().string();
        const auto picture = std::filesystem::absolute(stem + "-failed.png");
        _game.Screenshot().Save(picture);
        fmt::print(stderr, "State {}, scene {}; see {}\n", Sight::State(), World::SceneName(), picture.string());
        return false;
    }
}

// Reports the oldest error only, and blames the command that was running when it was logged.
void Player::ThrowOnLoggedError() {
    if (_errors.empty()) return;
    _currentLine = _errors.front().During;
    throw std::runtime_error("an error was logged: " + _errors.front().Text);
}

bool Player::TakeLogLine(const std::string& text) {
    const auto matches = [&](const std::string& logged) { return logged.find(text) != std::string::npos; };
    const auto found = std::ranges::find_if(_unreadLog, matches);
    if (found == _unreadLog.end()) return false;
    // Lines before the match are dropped with it. With A, B and C unread, taking B leaves only C,
    // so a later wait for A needs it logged again.
    _unreadLog.erase(_unreadLog.begin(), found + 1);
    // Forgives every recorded error that holds the text, not just the one taken.
    std::erase_if(_errors, [&](const LoggedError& error) { return matches(error.Text); });
    return true;
}

// Stops early once the game is quitting; a count of zero or less runs nothing.
void Player::Step(int frames) {
    for (; frames > 0 && !World::IsQuitting(); --frames) _game.Step();
}

// The condition is checked before the first frame, so a wait of 0 seconds is a single check with
// no step. A wait of 10 frames makes up to 11 checks. Conditions may have effects, as TakeLogLine
// does, and none is checked again after it has held.
void Player::Await(double seconds, const Condition& condition) {
    for (int frames = FramesIn(seconds);; --frames) {
        const std::string amiss = condition();
        if (amiss.empty()) return;
        if (frames <= 0 || World::IsQuitting()) {
            // A logged error is reported in preference to the unmet condition.
            ThrowOnLoggedError();
            throw std::runtime_error(amiss);
        }
        Step();
    }
}

Vec2 Player::AwaitPoint(const std::string& target) {
    // "120,40" is a pixel and is returned at once, without waiting. A text with a comma but
    // without two numbers is still taken as an object's name.
    if (const auto sides = Split(target, ','); sides.size() == 2 && ParseDouble(sides[0]) && ParseDouble(sides[1]))
        return PointOnScreen(Vec2(*ParseDouble(sides[0]), *ParseDouble(sides[1])));
    Sight::Reach reach;
    // An empty obstacle means that the object can be pressed; otherwise the text becomes the
    // failure message.
    Await(TargetPatience, [&] { return (reach = Sight::ReachObject(target)).Obstacle; });
    return reach.Point;
}

// Frames run between press and release, so the game sees the pointer held down rather than both
// events in one frame.
void Player::Press(Vec2 point) {
    Input::Queue(PointerMoved{point});
    Input::Queue(PointerPressed{point});
    Step(2);
    Input::Queue(PointerReleased{point});
    Step(2);
}

void Player::DragBetween(Vec2 from, Vec2 to) {
    Input::Queue(PointerMoved{from});
    Input::Queue(PointerPressed{from});
    Step(2);
    // Counts from 1 so that the last move lands exactly on `to`: frame 3 of 12 is a quarter of the
    // way, frame 12 all of it. The cast keeps the division from being done in whole numbers.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Input::Queue(PointerMoved{Lerp(from, to, static_cast<float>(frame) / DragFrames)});
        Step();
    }
    // The pointer rests at the end for two frames before it is released.
    Step(2);
    Input::Queue(PointerReleased{to});
    Step(2);
}

void Player::Tap(const ScriptLine& line) {
    Press(AwaitPoint(line.Word(1)));
}

void Player::TapText(const ScriptLine& line) {
    Sight::Reach reach;
    Await(TargetPatience, [&] { return (reach = Sight::ReachText(line.Word(1))).Obstacle; });
    Press(reach.Point);
}

void Player::TapAt(const ScriptLine& line) {
    Press(PointOnScreen(Vec2(line.NumberAt(1), line.NumberAt(2))));
}

// Does not wait for the object to appear: if it cannot be reached at the outset, the command
// succeeds without a tap. Each further tap looks the object up afresh, so it may move in between.
void Player::TapWhile(const ScriptLine& line) {
    constexpr int MostTaps = 200;
    constexpr double Pause = 0.5;
    for (int taps = 0; taps < MostTaps; ++taps) {
        const Sight::Reach reach = Sight::ReachObject(line.Word(1));
        if (!reach.Obstacle.empty()) return;
        Press(reach.Point);
        Step(FramesIn(Pause));
    }
    throw std::runtime_error("it does not go away");
}

// Both ends are found before the pointer goes down. The start is not looked up again if the wait
// for the second end takes a while.
void Player::Drag(const ScriptLine& line) {
    const Vec2 from = AwaitPoint(line.Word(1));
    DragBetween(from, AwaitPoint(line.Word(2)));
}

void Player::Scroll(const ScriptLine& line) {
    TurnWheel(AwaitPoint(line.Word(1)), line.NumberAt(2));
}

// The sign is turned round, so 3 notches are sent as a vertical wheel movement of -3.
void Player::TurnWheel(Vec2 point, double notches) {
    Input::Queue(PointerMoved{point});
    Input::Queue(WheelTurned{Vec2(0, -notches)});
    Step(FramesIn(0.5));
}

void Player::Type(const ScriptLine& line) {
    TypeText(line.Word(1));
}

void Player::TypeText(const std::string& text) {
    // Decoding first makes a character of several bytes one event, and each character gets a frame
    // of its own.
    for (const char32_t character : DecodeUtf8(text)) {
        if (character == '\n')
            Input::Queue(KeyPressed{InputKey::Enter});
        else if (character == '\b')
            Input::Queue(KeyPressed{InputKey::Backspace});
        else
            Input::Queue(TextTyped{EncodeUtf8({&character, 1})});
        Step();
    }
}

void Player::Back(const ScriptLine&) {
    PressBack();
}

void Player::PressBack() {
    Input::Queue(KeyPressed{InputKey::Back});
    Step(2);
}

void Player::Wait(const ScriptLine& line) {
    Step(FramesIn(line.NumberAt(1)));
}

void Player::WaitFor(const ScriptLine& line) {
    // The patience is word 3, after `log` and the text. A line logged before this command also
    // counts if it is still unread.
    if (line.Word(1) == "log")
        return Await(line.NumberAt(3, DefaultPatience),
                     [&] { return TakeLogLine(line.Word(2)) ? "" : "no such line was logged"; });
    const Expectation expectation(line, _game);
    // The expectation says how many words it takes up, which makes that the index of the optional
    // patience.
    Await(line.NumberAt(expectation.WordCount(), DefaultPatience), [&] { return expectation.Check(); });
}

void Player::Expect(const ScriptLine& line) {
    const Expectation expectation(line, _game);
    Await(0, [&] { return expectation.Check(); });
}

// Moves the clock without playing the time through: `skip 3600` advances it by an hour but runs
// one frame.
void Player::Skip(const ScriptLine& line) {
    Clock::Advance(TimeSpan::FromSeconds(line.NumberAt(1)));
    Step();
}

void Player::Focus(const ScriptLine& line) {
    SetFocus(IsOn(line));
}

void Player::SetFocus(bool hasFocus) {
    _game.GetEngine().SetFocus(hasFocus);
    _game.GetEngine().SetPaused(!hasFocus);
    Step();
}

void Player::Network(const ScriptLine& line) {
    platform::Platform::Get().SetReachable(IsOn(line));
    Step();
}

void Player::Server(const ScriptLine& line) {
    ServerState::Prepare(_game, line);
}

void Player::ChangeLink(const ScriptLine& line) {
    if (line.Word(1) == "figures") {
        if (!_link) throw std::runtime_error("there is no link");
        fmt::print("{}\n", _link->Figures());
        return;
    }
    // Works on a copy, so a line that cannot be applied leaves the current settings untouched.
    LinkSettings settings = _options.Link.value_or(LinkSettings{});
    settings.Apply(line);
    _options.Link = settings;
    const bool hadLink = _link != nullptr;
    if (hadLink && line.Word(1) == "clean") {
        _link->Clean();
        _hasGivenCuts = false;
    }
    const std::string url = OpenLink(_serverUrl);
    // Only a newly made link changes where the game must connect; later changes keep the same
    // link.
    if (!hadLink) platform::Platform::Get().Backend.SetServerUrl(url);
    _game.HoldFramesForAnswers(settings.IsClean() && !_hasGivenCuts);
    Step();
}

void Player::Quit(const ScriptLine&) {
    _game.Quit();
    // Set before the check below, so the game counts as ended even when an error logged while
    // quitting fails the command.
    _hasEnded = true;
    ThrowOnLoggedError();
}

// Marks the end without telling the game to quit and without a last look for logged errors.
void Player::Kill(const ScriptLine&) {
    _hasEnded = true;
}

void Player::Dump(const ScriptLine&) {
    fmt::print("{}\n", WriteJson(Sight::Describe()));
}

void Player::Shot(const ScriptLine& line) {
    _game.Screenshot().Save(line.Word(1));
}

void Player::LetMonkeyPlay(const ScriptLine& line) {
    const bool isRough = line.Words.size() > 2;
    if (isRough && line.Word(2) != "rough") throw std::runtime_error("expected rough or nothing");

    // The frame number makes two `monkey` commands in one run differ, while the same seed and
    // script repeat: seed 1 at frame 100 gives 8019.
    Monkey monkey(_options.Seed * 7919 + static_cast<uint64_t>(Time::Frame()), isRough);
    for (int actions = RoundToInt(line.NumberAt(1)); actions > 0; --actions) {
        Perform(monkey.Next());
        // Errors that the monkey provoked on purpose must go before the check, or they would fail
        // the command.
        std::erase_if(_errors, [&](const LoggedError& error) { return monkey.AskedFor(error.Text); });
        ThrowOnLoggedError();
        if (World::IsQuitting()) throw std::runtime_error("the game quit");
    }
    // A rough monkey may stop with the network cut, which would spoil the commands that follow.
    if (isRough) platform::Platform::Get().SetReachable(true);
    fmt::print("{}\n", monkey.Report());
}

void Player::Perform(const Monkey::Action& action) {
    using enum Monkey::Gesture;
    platform::Platform& platform = platform::Platform::Get();
    switch (action.Kind) {
    case Tap: Press(action.From); break;
    case Drag: DragBetween(action.From, action.To); break;
    case Scroll: TurnWheel(action.From, action.Notches); break;
    case Back: PressBack(); break;
    case Type: TypeText(action.Text); break;
    case Look: _game.Screenshot(); break;
    case SkipTime: Clock::Advance(action.Skip); break;
    case SwitchNetwork: platform.SetReachable(!platform.IsReachable()); break;
    case SwitchAway:
        SetFocus(false);
        SetFocus(true);
        break;
    }
    // SkipTime and SwitchNetwork run no frames of their own, so the game first meets them here, or
    // during the next action if FramesAfter is 0.
    Step(action.FramesAfter);
}

} // namespace tarnhold
