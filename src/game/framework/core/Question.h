#pragma once

#include <stdexcept>

namespace tarnhold {

/// What an earlier layer asks and only a later one can answer, such as whether the player owns a kingdom unlock. The
/// later layer gives the answer at static start-up, before any scene asks:
///     const bool Answered = (PanelControlButton::HasUnlock.Answer(&PlayerHasUnlock), true);
/// Asking before that throws, as asking a missing manager does.
template <class Result, class... Arguments>
class Question final {
public:
    using Answerer = Result (*)(Arguments...);

    void Answer(Answerer answerer) { _answerer = answerer; }
    bool IsAnswered() const { return _answerer != nullptr; }

    Result operator()(Arguments... arguments) const {
        if (!_answerer) throw std::logic_error("a question that no layer answers was asked");
        return _answerer(arguments...);
    }

private:
    Answerer _answerer = nullptr;
};

} // namespace tarnhold
