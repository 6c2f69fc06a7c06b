#pragma once

#include "core/Question.h"
#include "engine/Scene.h"

#include <optional>

namespace tarnhold {

class Label;

/// A job's countdown, with the button that skips it.
class TimeDisplayController final : public Component {
public:
    static void Describe(Schema<TimeDisplayController>& schema);

    /// Asked while a countdown runs in the first tutorial, which decides itself when to offer the skip: whether the
    /// button shows; an empty answer keeps it as it is.
    static inline constinit Question<std::optional<bool>> TutorialSkipOffer{[] { return std::optional<bool>(); }};

    /// "04:07" or "30:00:00", followed by the clock icon.
    static std::string FormatRemaining(TimeSpan remaining);

    /// Shows the time left until `end`, a local time, and answers whether there is any.
    bool RemainingTime(DateTime end);
    void SetNoMoreTimeRemainingMessage(const std::string& message, bool updateInstantly);

private:
    void ShowSkipButton(bool show);

    Handle<Label> _timeDisplayText;
    Handle<SceneObject> _timeSkipButton;
    std::string _noMoreTimeRemainingMessage;
};

} // namespace tarnhold
