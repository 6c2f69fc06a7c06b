#pragma once

#include "core/Schema.h"
#include "game/framework/player/QuestFragmentType.h"

namespace tarnhold {

/// The fragments of one kind that the player holds.
struct QuestFragmentPossession {
    static void Describe(Schema<QuestFragmentPossession>& schema);

    QuestFragmentType FragmentType{};
    int Amount = 0;
};

} // namespace tarnhold
