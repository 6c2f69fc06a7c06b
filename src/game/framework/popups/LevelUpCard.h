/*
 * Pairs a reward type with the label that shows its amount.
 */
#pragma once

#include "engine/Scene.h"

namespace tarnhold {

class Label;

NAMED_ENUM(LevelUpRewardType, None, Chest, Gems, Gold, Power);

/// One reward on the level-up popup.
class LevelUpCard final : public Component {
public:
    static void Describe(Schema<LevelUpCard>& schema);

    void SetValue(int value);

    // `LevelUpPopup` chooses the grant by this; `None` grants nothing and hides the card.
    LevelUpRewardType Type = LevelUpRewardType::None;

private:
    Handle<Label> _value;
    std::string _prefix;
};

} // namespace tarnhold
