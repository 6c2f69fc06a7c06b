#pragma once

#include "engine/Scene.h"
#include "game/kingdom/rewards/GenericRewardItem.h"

namespace tarnhold {

class Image;
class Label;

/// Shows one entry in the rewards popup.
class GenericReward final : public Component {
public:
    static void Describe(Schema<GenericReward>& schema);

    void LoadReward(const GenericRewardItem& item);

private:
    Handle<Label> _value;
    Handle<Image> _icon;
    Handle<Label> _name;
    Action _onLoadReward;
};

/// The template, with a `GenericReward`, of each type of entry.
class GenericRewards final : public Asset {
public:
    static void Describe(Schema<GenericRewards>& schema);

    /// Empty when there is none.
    Template GetReward(GenericRewardType type) const { return _rewards.ValueOr(type); }

private:
    OrderedMap<GenericRewardType, Template> _rewards;
};

} // namespace tarnhold
