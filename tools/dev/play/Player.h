#pragma once

#include "core/Log.h"
#include "dev/play/Link.h"
#include "dev/play/Monkey.h"
#include "dev/play/Play.h"
#include "dev/play/Script.h"

namespace tarnhold {

/// Carries out a script's commands on a running game, reaching it only as a person would.
class Player final {
public:
    explicit Player(const PlayOptions& options);

    /// Returns false after reporting a failure, with a screenshot.
    bool Run(const ScriptLine& line);
    bool HasEnded() const { return _hasEnded; }

private:
    /// Says what is still amiss; empty when all is well.
    using Condition = std::function<std::string()>;

    struct LoggedError {
        std::string Text;
        std::string During;
    };

    void Tap(const ScriptLine& line);
    void TapText(const ScriptLine& line);
    void TapAt(const ScriptLine& line);
    void TapWhile(const ScriptLine& line);
    void Drag(const ScriptLine& line);
    void Scroll(const ScriptLine& line);
    void Type(const ScriptLine& line);
    void Back(const ScriptLine& line);
    void Wait(const ScriptLine& line);
    void WaitFor(const ScriptLine& line);
    void Skip(const ScriptLine& line);
    void Focus(const ScriptLine& line);
    void Network(const ScriptLine& line);
    void Server(const ScriptLine& line);
    void ChangeLink(const ScriptLine& line);
    void Quit(const ScriptLine& line);
    void Kill(const ScriptLine& line);
    void Expect(const ScriptLine& line);
    void Dump(const ScriptLine& line);
    void Shot(const ScriptLine& line);
    void LetMonkeyPlay(const ScriptLine& line);

    void Step(int frames = 1);
    /// Runs frames until the condition holds; throws what is amiss after `seconds`.
    void Await(double seconds, const Condition& condition);
    /// Where to press for an object's name, or for "X,Y", once it can be reached.
    Vec2 AwaitPoint(const std::string& target);
    void Press(Vec2 point);
    void DragBetween(Vec2 from, Vec2 to);
    void TurnWheel(Vec2 point, double notches);
    void TypeText(const std::string& text);
    void PressBack();
    void SetFocus(bool hasFocus);
    void Perform(const Monkey::Action& action);
    /// Takes the first line that holds `text` and was logged after the last one taken.
    bool TakeLogLine(const std::string& text);
    void ThrowOnLoggedError();
    /// The game's options, with its server reached through the link when there is one.
    ApplicationOptions GameOptions();
    /// Puts the link between the game and its server, if it is not there yet.
    std::string OpenLink(const std::string& serverUrl);

    PlayOptions _options;
    std::string _currentLine = "start-up";
    std::vector<std::string> _unreadLog;
    std::vector<LoggedError> _errors;
    Log::Hook _hook;
    std::string _serverUrl;
    std::unique_ptr<Link> _link;
    /// Some cut that was handed to the link may still be to come, until `link clean`. Before `_game`, whose start
    /// opens the link.
    bool _hasGivenCuts = false;
    Application _game;
    bool _hasEnded = false;
};

} // namespace tarnhold
