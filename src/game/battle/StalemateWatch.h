#pragma once

namespace tarnhold {

class Castle;

/// Tells a fight that nobody can win any more although both castles still have something to attack with: every shot
/// taken by a shield or a black hole, spells that come down on nothing. Such a castle can no longer hurt its enemy, and
/// a battle in which neither can is a draw, as it is when neither has anything left to attack with.
class StalemateWatch final {
public:
    /// Far longer than any pause between blows in a fight that is still going somewhere: a reload, a spell's
    /// cooldown, troops crossing the field. Between bubbled castles whose star callers do all the harm, a minute has
    /// passed without a hit before the fight went on to a victory.
    static constexpr double StillTime = 120;

    /// Called at every frame of the fight. True once no room, weapon or troop of either castle has lost or gained hit
    /// points, and no troop has come or gone, for `StillTime` seconds.
    bool HasStalled(const Castle& a, const Castle& b);

private:
    double _health = -1;
    double _stillSince = 0;
};

} // namespace tarnhold
