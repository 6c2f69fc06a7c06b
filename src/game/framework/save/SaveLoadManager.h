#pragma once

#include "game/framework/core/ImmortalSingletonBase.h"
#include "game/framework/save/SaveSystem.h"

namespace tarnhold {

struct BehaviourData;
struct ChestData;
struct FeatureData;
struct InventoryData;
struct KingdomData;
struct PlayerCastles;
struct PlayerData;
struct PlayerResourceData;
struct PlayerResourceData_Old;
struct StoreData;

/// Owns the saved records, writes them on request and keeps them in step with the cloud copy: the higher version wins.
/// Change a record in place and then `Save`. Fetch it at each use, since a load or a cloud copy replaces it.
class SaveLoadManager final : public ImmortalSingletonBase<SaveLoadManager> {
public:
    static void Describe(Schema<SaveLoadManager>& schema);

    static constexpr const char* PRIVACY_POLICY_KEY = "PRIVACY_POLICY";
    static constexpr const char* LAST_STORED_MIGRATION_VERSION_KEY = "MIGRATION_VERSION";
    static constexpr const char* PLAYER_SAVE_KEY = "PLAYER";
    static constexpr const char* KINGDOM_SAVE_KEY = "KINGDOM";
    static constexpr const char* BEHAVIOUR_SAVE_KEY = "ANALYTICS";
    static constexpr const char* CURRENT_CHEST_SAVE_KEY = "CURRENT_CHEST";
    static constexpr const char* PLAYER_CASTLES_SAVE_KEY = "PLAYER_CASTLES";
    static constexpr const char* PLAYER_RESOURCES_SAVE_KEY = "PLAYER_RESOURCES";
    static constexpr const char* INVENTORY_SAVE_KEY = "INVENTORY";
    static constexpr const char* STORE_DATA_SAVE_KEY = "STORE_DATA";
    static constexpr const char* FEATURE_SAVE_KEY = "FEATURE";
    /// How often, while the backend is reachable, a local save newer than the cloud copy is uploaded.
    static constexpr int CloudSaveIntervalSeconds = 10;

    SaveLoadManager();

    void Load();
    /// An ordinary save is skipped until the migrations are done and while saving is blocked. `OnSaved` is raised only
    /// when the file was written.
    void Save(bool force = false);
    void BlockSaving() { _blockSaving = true; }
    void UnblockSaving() { _blockSaving = false; }

    /// At start-up, after the login: applies a newer cloud copy, or uploads a newer local one.
    void SyncWithCloud();
    /// The same after a later login. `cloudData` is empty when the copy is missing or unreadable.
    void OnCloudSaveLoaded(const std::optional<SaveDictionary>& cloudData, uint64_t cloudVersion);
    /// Takes the cloud copy whatever its version: the player has chosen another account.
    void OverrideLocalWithCloud();

    /// Every section, in the order of the file.
    SaveDictionary GetCurrentData();
    /// Replaces the records; one whose section is missing or unreadable stays.
    void SetCurrentData(const SaveDictionary& data, uint64_t version);

    /// The last migration that this save has been through; empty for a new one. A code kept in the save wins over the
    /// setting in which old installations kept it, which is deleted after the first save that holds the code.
    std::string GetMigrationVersionCode();
    /// Copies the counters from a save file of the time when gems were kept locally, and answers that record.
    std::shared_ptr<PlayerResourceData_Old> PlayerResourcesData_Map_Version_0_3_50_To_Version_0_3_55();
    /// Switches ordinary saving and the cloud check on.
    void OnMigrationsDone(const std::string& code);

    bool IsPrivacyPolicyAccepted() const;
    /// Asks the save files instead of the current record.
    bool LoadPrivacyPolicyAccepted();

    /// Flags of this device, kept in a file of their own that never goes to the cloud. `SetValue` answers whether the
    /// file now holds the flag; one that it could not take is written again with the next flag or save.
    bool GetValue(const std::string& key, bool fallback) const;
    bool SetValue(const std::string& key, bool value);
    void ResetKeyValueStore();

    /// For developers. The first deletes the save files; the second the cloud copy too, and then loads. After
    /// `ClearAllData` this run writes no save and uploads nothing, so that the records still in memory cannot come
    /// back: the next start is a new game.
    void ClearAllSaveData();
    void ClearAllData();
    void LogCurrentData();
    void LogSaveData();

    static std::string GameVersion();

    /// What the file does with one section, whatever its record; `SaveSection` fills it in.
    struct SectionCodec {
        void (*Create)(SaveLoadManager& saves);
        /// Throws when the record cannot be written.
        std::string (*Write)(const SaveLoadManager& saves);
        /// Replaces the record and answers true; false, with a warning for an unreadable section, keeps it.
        bool (*Read)(SaveLoadManager& saves, const std::string& key, const SaveDictionary& data, bool cloudCopy);
        bool (*Reads)(const std::string& text);
    };
    /// Called at static start-up by `SaveSection`, for one of the keys above.
    static void AddSection(const char* key, SectionCodec codec);

    /// Raised inside `OnMigrationsDone` once ordinary saving is allowed, before its first save.
    static inline constinit Event<> OnMigrationsApplied;
    static inline Event<> OnMigrationsEnded;
    /// Raised by every save that runs, before the records are written: whatever keeps state outside them writes it in.
    static inline constinit Event<> OnSaving;
    /// A load or a cloud copy has read the records, before the save version is taken over.
    static inline constinit Event<> OnRecordsRead;
    /// A load or a cloud copy has put its records in place and the language follows them.
    static inline constinit Event<> OnNewRecords;
    /// The app has gained focus and the session clock has started again.
    static inline constinit Event<> OnFocusGained;
    Event<> OnSaveLoaded;
    Event<> OnSaved;
    /// A cloud copy has replaced the records: whatever shows or refers to the old ones must refresh.
    static inline Event<> OnRecordsReplaced;

    /// Never null.
    std::shared_ptr<PlayerData> CurrentPlayerData;
    std::shared_ptr<KingdomData> CurrentKingdomData;
    std::shared_ptr<BehaviourData> CurrentBehaviourData;
    std::shared_ptr<PlayerCastles> CurrentPlayerCastles;
    std::shared_ptr<InventoryData> CurrentInventoryData;
    std::shared_ptr<ChestData> CurrentChestData;
    std::shared_ptr<PlayerResourceData> CurrentPlayerResources;
    std::shared_ptr<StoreData> CurrentStoreData;
    std::shared_ptr<FeatureData> CurrentFeatureData;

    uint64_t SaveVersion = 0;
    std::string LastStoredMigrationVersion;
    bool MigrationsDone = false;
    /// When the app last gained focus.
    DateTime SessionStartedTimestamp = Clock::Now();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool isPaused) override;

    static constexpr const char* _saveFilename = "SaveData";
    static constexpr const char* _keyValueStoreFilename = "KeyValueStore";
    /// The setting in which old installations kept their migration code.
    static constexpr const char* _playerPrefsVersionCodeKey = "PreviousVersionCode";
    /// The old setting still holds a code, which goes once a save file holds one.
    bool _legacyCodeToDelete = false;

    /// A section's JSON text; empty, with the fault logged, when the record cannot be written.
    std::pair<std::string, std::string> Serialize(const std::string& key, const SectionCodec& codec) const;
    /// The section `key` read as a record; `defaultValue` when it is missing or unreadable (a warning is logged).
    template <class Record>
    static std::shared_ptr<Record> DeserializeOrDefault(const std::string& key, const SaveDictionary& data,
                                                        std::shared_ptr<Record> defaultValue);

    /// Calls `visit(key, codec)` for every record, in the order of the file.
    template <class Visitor>
    static void ForEachRecord(Visitor visit);
    /// Replaces the records; a cloud copy also keeps what its sections' owners hold over it.
    void ReadRecords(const SaveDictionary& data, uint64_t version, bool cloudCopy);
    void FollowNewRecords();
    bool TryApplyNewerCloudCopy(uint64_t cloudVersion);
    void ApplyCloudCopy(const SaveDictionary& data, uint64_t version);
    void UploadIfNewerThan(uint64_t cloudVersion);
    void Upload();
    /// Whether a section's text reads as its record; sections that no record reads are taken as they are.
    bool SectionReads(const std::string& key, const std::string& text);
    /// The save file as `SaveSystem::LoadData` gives it, every section checked with `SectionReads`.
    SaveDictionary LoadFile();

    std::optional<SaveSystem> _saveSystem;
    std::optional<SaveSystem> _keyValueStoreSystem;
    SaveDictionary _keyValueStore;
    /// Whether `_keyValueStore` holds flags that its file does not.
    bool _keyValueStoreIsAhead = false;
    /// Each section's text as last read or written, to stand in for one that fails to serialise.
    SaveDictionary _lastGoodSections;
    DateTime _nextCloudSaveTimestamp = Clock::Now();
    bool _blockSaving = false;
    bool _wiped = false;
};

} // namespace tarnhold
