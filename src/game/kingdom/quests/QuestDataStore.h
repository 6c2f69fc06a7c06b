#pragma once

#include "engine/Scene.h"
#include "game/kingdom/quests/QuestData.h"

namespace tarnhold {

/// The catalogue of quests and of their fragments.
class QuestDataStore final : public Asset {
public:
    static void Describe(Schema<QuestDataStore>& schema);
    static const QuestDataStore& Reference();

    /// Builds the lookups. Of two entries with one key the first stays, and an error is logged.
    void Initialize();

    const OrderedMap<QuestIdentifier, const BaseQuestData*>& AllQuests() const { return _questDataLookup; }
    /// Null for a quest that the catalogue lacks. Throws when the quest is no `T`.
    template <class T = BaseQuestData>
    const T* GetQuestDataOrDefault(QuestIdentifier identifier) const {
        const BaseQuestData* quest = _questDataLookup.ValueOr(identifier);
        return quest ? &dynamic_cast<const T&>(*quest) : nullptr;
    }
    const QuestFragmentData* GetFragmentDataOrDefault(QuestFragmentType type) const {
        return _fragmentDataLookup.ValueOr(type);
    }
    Sprite GetQuestProgressIconOrDefault(QuestProgressDisplayIcon icon) const {
        return QuestDetailProgressIcons.ValueOr(icon);
    }

    int MaxDisplayedQuestsInTracker = 1;
    Template QuestDetailProgressDisplayIconTemplate;
    OrderedMap<QuestProgressDisplayIcon, Sprite> QuestDetailProgressIcons;

private:
    std::vector<MultistageBattleQuestData> _builtInMultistageBattleQuestData;
    std::vector<QuestFragmentData> _fragmentData;

    OrderedMap<QuestIdentifier, const BaseQuestData*> _questDataLookup;
    OrderedMap<QuestFragmentType, const QuestFragmentData*> _fragmentDataLookup;
};

} // namespace tarnhold
