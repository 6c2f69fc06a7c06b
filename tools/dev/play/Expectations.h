#pragma once

#include "dev/play/Script.h"

namespace tarnhold {

class Application;
struct ExpectationKind;

/// What follows `expect` or `wait-for`: a kind, which "no-" may negate, and its arguments.
class Expectation final {
public:
    /// Throws for an unknown kind.
    Expectation(const ScriptLine& line, Application& game);

    /// Empty when it holds; otherwise what was found instead.
    std::string Check() const;
    /// How many of the line's words it takes, the command included.
    size_t WordCount() const;

private:
    const ScriptLine& _line;
    Application& _game;
    bool _isNegated;
    const ExpectationKind* _kind;
};

} // namespace tarnhold
