/*
 * Indexes the catalogue's quests and fragments by key. Reference reaches the store held by the
 * configuration preset, and the getters read the lookups that Initialize fills, so they find
 * nothing before it has run.
 */
#include "game/kingdom/quests/QuestDataStore.h"

#include "game/framework/config/ConfigurationPreset.h"

namespace tarnhold {

DESCRIBE(QuestDataStore) {
    FIELDS(MaxDisplayedQuestsInTracker, QuestDetailProgressDisplayIconTemplate, QuestDetailProgressIcons,
           _builtInMultistageBattleQuestData, _fragmentData);
}

const QuestDataStore& QuestDataStore::Reference() {
    return *ConfigurationPreset::Reference().QuestDataStore;
}

void QuestDataStore::Initialize() {
    // The lookups hold pointers into the two vectors, so a later change to those calls for another
    // Initialize. Clearing first keeps such a second run from reporting every entry as a
    // duplicate.
    _questDataLookup.clear();
    for (const BaseQuestData& quest : _builtInMultistageBattleQuestData) {
        if (_questDataLookup.contains(quest.QuestIdentifier))
            Log::Error("QuestDataStore: Quest {} already exists in lookup", quest.QuestIdentifier);
        else
            _questDataLookup[quest.QuestIdentifier] = &quest;
    }

    _fragmentDataLookup.clear();
    for (const QuestFragmentData& fragment : _fragmentData) {
        if (_fragmentDataLookup.contains(fragment.Type))
            Log::Error("QuestDataStore: FragmentData {} already exists in lookup", fragment.Type);
        else
            _fragmentDataLookup[fragment.Type] = &fragment;
    }
}

} // namespace tarnhold
