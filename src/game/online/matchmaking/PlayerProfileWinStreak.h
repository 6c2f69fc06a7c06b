/*
 * Carries a translation key and the streak that Localize formats into the text handed to it; the
 * number is fixed at construction, so a new streak needs a new object.
 */
#pragma once

#include "core/Format.h"
#include "game/framework/text/ILocalization.h"

namespace tarnhold {

/// The profile's line about the longest win streak.
class PlayerProfileWinStreak final : public ILocalization {
public:
    explicit PlayerProfileWinStreak(int streakSize) : _streakSize(streakSize) {}

    std::string Key() const override { return "ProfileAchievementsRecordsWinStreak"; }
    std::string Localize(const std::string& baseString) const override { return Format(baseString, _streakSize); }

private:
    int _streakSize;
};

} // namespace tarnhold
