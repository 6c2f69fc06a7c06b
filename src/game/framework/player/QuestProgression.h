#pragma once

#include "engine/core/Schema.h"

namespace tarnhold {

NAMED_ENUM(QuestIdentifier, Undefined, StarCallerUnlock);
NAMED_ENUM(QuestStatus, Undefined, NotStarted, Started, Completed);
NAMED_ENUM(QuestFragmentType, Undefined, StarCallerUnlock);

/// The saved progress of one quest.
struct QuestProgression {
    static void Describe(Schema<QuestProgression>& schema);

    tarnhold::QuestIdentifier QuestIdentifier{};
    tarnhold::QuestStatus QuestStatus{};
    int CurrentStageIndex = 0;
};

/// How many fragments of one kind the player holds.
struct QuestFragmentPossession {
    static void Describe(Schema<QuestFragmentPossession>& schema);

    QuestFragmentType FragmentType{};
    int Amount = 0;
};

} // namespace tarnhold
