#pragma once

#include <stdexcept>

namespace tarnhold {

/// What an earlier layer asks and only a later one can answer, such as whether the player owns a kingdom unlock. The
/// later layer gives the one answer at static start-up, before any scene asks:
///     const bool Answered = (PanelControlButton::HasUnlock.Answer(&PlayerHasUnlock), true);
/// Asking before that throws, as asking a missing manager does; a question that the game may leave unanswered, as
/// a build without the later layer does, is made with the answer that stands until then:
///     static inline constinit Question<bool> IsCovered{[] { return false; }};
/// Asking costs one call through a pointer, so a battle frame may ask.
template <class Result, class... Arguments>
class Question final {
public:
    using Answerer = Result (*)(Arguments...);

    constexpr Question() = default;
    constexpr explicit Question(Answerer unanswered) : _answerer(unanswered) {}

    void Answer(Answerer answerer) { _answerer = answerer; }

    Result operator()(Arguments... arguments) const {
        if (!_answerer) throw std::logic_error("a question that no layer answers was asked");
        return _answerer(arguments...);
    }

private:
    Answerer _answerer = nullptr;
};

} // namespace tarnhold
