#pragma once

#include "core/DateTime.h"
#include "core/Random.h"
#include "dev/play/Sight.h"

#include <map>

namespace tarnhold {

/// Decides what a restless player does next. It prefers what it has tried least, now and then copies the tutorial's
/// finger, and notices when it gets nowhere.
class Monkey final {
public:
    enum class Gesture { Tap, Drag, Scroll, Back, Type, Look, SkipTime, SwitchAway, SwitchNetwork };

    struct Action {
        Gesture Kind = Gesture::Tap;
        Vec2 From{0};
        Vec2 To{0};
        int Notches = 0;
        std::string Text;
        TimeSpan Skip;
        int FramesAfter = 0;
    };

    /// A rough monkey also loses the network and sets the clock back.
    Monkey(uint64_t seed, bool isRough) : _random(seed), _isRough(isRough) {}

    /// Throws when the game has shown no way on for too long.
    Action Next();

    /// Whether a logged error is the right answer to a made-up coupon code, or to the network having been cut.
    bool AskedFor(const std::string& error) const;

    /// How often it entered each state, and how many controls it worked.
    std::string Report() const;

private:
    using Targets = std::vector<Sight::Target>;

    void WatchProgress(const Targets& targets);
    void WatchFinger();
    Gesture PickGesture();
    Vec2 PickPoint(const Targets& targets, int percentOnTarget);

    /// A generator of its own, so that the monkey's choices leave the game's chances alone.
    Random _random;
    bool _isRough;
    /// Every control seen, by its path.
    std::map<std::string, int> _tries;
    std::map<std::string, int> _visits;
    /// Where the tutorial's finger has been since it appeared.
    std::vector<Vec2> _fingerTrail;
    std::string _state;
    int _actionsWithoutProgress = 0;
};

} // namespace tarnhold
