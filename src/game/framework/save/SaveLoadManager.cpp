/*
 * Keeps the player's records in memory, in the save file and in the cloud in step. Each record
 * travels as one section of JSON text, written and read by a codec from a shared registry, and a
 * version number that rises with each save tells which copy is newer. Load picks the local file or
 * a newer cloud copy; later checks compare the versions again and upload or apply. Ordinary saves
 * do nothing until the migrations are done. A second store keeps boolean flags in a file of its
 * own, apart from the records and their versions.
 */
#include "game/framework/save/SaveLoadManager.h"

#include "core/Strings.h"
#include "game/framework/core/Pause.h"
#include "game/framework/player/PlayerCastles.h"
#include "game/framework/player/PlayerData.h"
#include "game/framework/player/PlayerManager.h"
#include "game/framework/resources/PlayerResourceData.h"
#include "game/framework/save/PlayerResourceData_Old.h"
#include "game/framework/save/SaveSection.h"
#include "game/framework/text/TranslationService.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/BehaviourData.h"
#include "game/online/backend/PlayFabManager.h"
#include "platform/Platform.h"

namespace tarnhold {

namespace {

constexpr TimeSpan CloudSaveInterval{SaveLoadManager::CloudSaveIntervalSeconds * TimeSpan::TicksPerSecond};

platform::Device& Device() {
    return platform::Platform::Get().Device;
}

// SetValue stores this text and GetValue compares against it, so another spelling for true would
// make flags already on disk read as false.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

using detail::TryDeserialize;

/// Every section that holds a record, in the order of the file.
constexpr const char* RecordKeys[] = {
    SaveLoadManager::PLAYER_SAVE_KEY,         SaveLoadManager::KINGDOM_SAVE_KEY,
    SaveLoadManager::BEHAVIOUR_SAVE_KEY,      SaveLoadManager::CURRENT_CHEST_SAVE_KEY,
    SaveLoadManager::PLAYER_CASTLES_SAVE_KEY, SaveLoadManager::PLAYER_RESOURCES_SAVE_KEY,
    SaveLoadManager::INVENTORY_SAVE_KEY,      SaveLoadManager::STORE_DATA_SAVE_KEY,
    SaveLoadManager::FEATURE_SAVE_KEY};

// Built on first use, so that a section declared at namespace scope in another source file can
// register whichever file is initialised first.
std::map<std::string, SaveLoadManager::SectionCodec, std::less<>>& Sections() {
    static std::map<std::string, SaveLoadManager::SectionCodec, std::less<>> sections;
    return sections;
}

// The framework's own records. The others are declared by the layers that own their types.
const SaveSection<&SaveLoadManager::CurrentPlayerData> PlayerSection{SaveLoadManager::PLAYER_SAVE_KEY};
// No save holds the first login, and nothing would set it again in this run.
const SaveSection<&SaveLoadManager::CurrentBehaviourData> BehaviourSection{
    SaveLoadManager::BEHAVIOUR_SAVE_KEY, [](const BehaviourData& previous, BehaviourData& read) {
        read.FirstLoginTimestamp = previous.FirstLoginTimestamp;
    }};
const SaveSection<&SaveLoadManager::CurrentPlayerCastles> PlayerCastlesSection{
    SaveLoadManager::PLAYER_CASTLES_SAVE_KEY};
const SaveSection<&SaveLoadManager::CurrentPlayerResources> PlayerResourcesSection{
    SaveLoadManager::PLAYER_RESOURCES_SAVE_KEY};

} // namespace

// Sections must be added before the manager is constructed, as its constructor looks all of them
// up. A second codec for the same key is ignored, because emplace keeps the first.
void SaveLoadManager::AddSection(const char* key, SectionCodec codec) {
    Sections().emplace(key, codec);
}

// The record read is a new object, separate from the manager's current ones, so a caller can look
// into a file without changing the game's state.
template <class Record>
std::shared_ptr<Record> SaveLoadManager::DeserializeOrDefault(const std::string& key, const SaveDictionary& data,
                                                              std::shared_ptr<Record> defaultValue) {
    auto record = TryDeserialize<Record>(key, data, TypeName(typeid(Record)));
    return record ? std::make_shared<Record>(std::move(*record)) : std::move(defaultValue);
}

// An exception from the codec becomes an empty text, which GetCurrentData answers with the
// section's last good text. One record that fails thus does not stop the others from being saved.
std::pair<std::string, std::string> SaveLoadManager::Serialize(const std::string& key,
                                                               const SectionCodec& codec) const {
    try {
        return {key, codec.Write(*this)};
    } catch (const std::exception& error) {
        Log::Error("Problem with serializing data with key {}. Message {}", key, error.what());
        Log::Warning("Unable to serialize {}. Message {}", key, error.what());
        return {key, ""};
    }
}

DESCRIBE(SaveLoadManager) {}

// Walks RecordKeys and not the registry, whose map would give the keys in alphabetical order.
template <class Visitor>
void SaveLoadManager::ForEachRecord(Visitor visit) {
    for (const char* key : RecordKeys) {
        const auto section = Sections().find(key);
        // A section that no layer declares would be left out of every save, and its record lost.
        if (section == Sections().end()) throw std::logic_error(fmt::format("No record is declared for {}", key));
        visit(key, section->second);
    }
}

// A section that nobody declared already throws here, before anything is loaded or saved.
SaveLoadManager::SaveLoadManager() {
    ForEachRecord([this](const char*, const SectionCodec& codec) { codec.Create(*this); });
}

// Both save systems are empty until this has run, so nothing may load or save earlier. The flags
// are read at once, while the records wait for Load.
void SaveLoadManager::OnCreate() {
    if (!InitializeSingleton()) return;
    _saveSystem.emplace(Device().UserFolder() / _saveFilename);
    _keyValueStoreSystem.emplace(Device().UserFolder() / _keyValueStoreFilename);
    _keyValueStore = _keyValueStoreSystem->LoadFromFile();
}

std::string SaveLoadManager::GameVersion() {
    return platform::Device::AppVersion();
}

// More than a getter: each section that serialises well also renews its entry in
// _lastGoodSections.
SaveDictionary SaveLoadManager::GetCurrentData() {
    // Consent is stored beside the player's record as well as in it, so LoadPrivacyPolicyAccepted
    // finds it even when that record cannot be read.
    SaveDictionary data{{PRIVACY_POLICY_KEY, ToJson(IsPrivacyPolicyAccepted())},
                        {LAST_STORED_MIGRATION_VERSION_KEY, ToJson(LastStoredMigrationVersion)}};
    ForEachRecord([&](const char* key, const SectionCodec& codec) {
        // A section that fails to serialise keeps its last good text rather than losing the record in the file.
        if (auto [name, text] = Serialize(key, codec); !text.empty()) _lastGoodSections[name] = std::move(text);
        data[key] = _lastGoodSections.ValueOr(key);
    });
    return data;
}

void SaveLoadManager::SetCurrentData(const SaveDictionary& data, uint64_t version) {
    ReadRecords(data, version, false);
}

void SaveLoadManager::ReadRecords(const SaveDictionary& data, uint64_t version, bool cloudCopy) {
    ForEachRecord([&](const char* key, const SectionCodec& codec) {
        // A codec may return true only for a key that the data holds, since at throws for a
        // missing one.
        if (codec.Read(*this, key, data, cloudCopy)) _lastGoodSections[key] = data.at(key);
    });
    OnRecordsRead();
    // A damaged code must not read as none, which has the migrations reset the game.
    LastStoredMigrationVersion = TryDeserialize<std::string>(LAST_STORED_MIGRATION_VERSION_KEY, data, "String")
                                     .value_or(data.ValueOr(LAST_STORED_MIGRATION_VERSION_KEY));
    // The records take the version of the copy they came from. A cloud copy at 12 leaves 12 here,
    // and the save in ApplyCloudCopy then makes it 13.
    SaveVersion = version;
    if (const std::string name = PlayFabManager::Instance->UserName(); !name.empty())
        CurrentPlayerData->PlayerName = name;
}

// Forcing passes the block and the wait for migrations, but never a wipe. The wait matters because
// the migration of the old resources reads the file again and needs its old form.
void SaveLoadManager::Save(bool force) {
    if (_wiped || (!force && (_blockSaving || !MigrationsDone))) return;
    Log::Info("Saving data");
    // A version at the top of its range stays there: equal versions keep the main file, a wrapped one would lose it.
    SaveVersion = std::min(SaveVersion + 1, SaveSystem::MaxSaveVersion);
    // Comes before the records are turned into text, so that changes made here still go into this
    // save.
    OnSaving();
    if (_saveSystem->SaveToFile(GetCurrentData(), SaveVersion, GameVersion())) {
        // The flag is cleared only when the deletion succeeds; otherwise the next successful save
        // tries again.
        if (_legacyCodeToDelete && !LastStoredMigrationVersion.empty())
            _legacyCodeToDelete = !Device().DeleteSetting(_playerPrefsVersionCodeKey);
        OnSaved();
    }
    // Flags whose own write failed get another try here.
    if (_keyValueStoreIsAhead)
        _keyValueStoreIsAhead = !_keyValueStoreSystem->SaveToFile(_keyValueStore, 1, GameVersion());
}

// Keys without a record, such as the migration code, count as readable.
bool SaveLoadManager::SectionReads(const std::string& key, const std::string& text) {
    bool reads = true;
    ForEachRecord([&](const char* recordKey, const SectionCodec& codec) {
        if (key == recordKey) reads = codec.Reads(text);
    });
    return reads;
}

SaveDictionary SaveLoadManager::LoadFile() {
    return _saveSystem->LoadData(
        [this](const std::string& key, const std::string& text) { return SectionReads(key, text); });
}

void SaveLoadManager::Load() {
    Log::Info("Loading data");
    const SaveDictionary local = LoadFile();
    const uint64_t localVersion = SaveSystem::VersionOf(local);
    const uint64_t cloudVersion = PlayFabManager::Instance->GetCurrentCloudSaveVersion();
    Log::Info("Cloud save version {}, Local save version {}", cloudVersion, localVersion);

    // A tie goes to the local file. With local 7 and cloud 9 the cloud copy is tried first, and
    // the local one is applied only if the backend has no data to give.
    if (localVersion >= cloudVersion || !TryApplyNewerCloudCopy(cloudVersion)) {
        if (localVersion < cloudVersion) Log::Info("Cloud save is more recent but had issues reading it");
        SetCurrentData(local, localVersion);
        // Only the local path needs this call, as ApplyCloudCopy makes it itself.
        FollowNewRecords();
    }
    OnSaveLoaded();
}

void SaveLoadManager::FollowNewRecords() {
    TranslationService::Instance->TryChangeLanguageOrDefault(CurrentPlayerData->SelectedLanguage);
    OnNewRecords();
}

// With local 5 and cloud 8, the copy is read as 8, saved as 9 and uploaded as 9. If no copy can be
// had, the version stays 5 and nothing is uploaded.
void SaveLoadManager::SyncWithCloud() {
    const uint64_t cloudVersion = PlayFabManager::Instance->GetCurrentCloudSaveVersion();
    if (SaveVersion < cloudVersion) TryApplyNewerCloudCopy(cloudVersion);
    UploadIfNewerThan(cloudVersion);
}

// Equal versions need nothing. Any other difference uploads, even a higher cloud version that came
// without data.
void SaveLoadManager::OnCloudSaveLoaded(const std::optional<SaveDictionary>& cloudData, uint64_t cloudVersion) {
    if (cloudData && SaveVersion < cloudVersion)
        ApplyCloudCopy(*cloudData, cloudVersion);
    else if (cloudVersion != SaveVersion)
        Upload();
}

// Compares no versions, so an older cloud copy wins too. Without cloud data an empty dictionary is
// applied, which leaves the records as they are.
void SaveLoadManager::OverrideLocalWithCloud() {
    PlayFabManager& backend = *PlayFabManager::Instance;
    ApplyCloudCopy(backend.GetUserDataOrDefault().value_or(SaveDictionary{}), backend.GetCurrentCloudSaveVersion());
}

// The caller has already compared the versions; false means that the backend had no data.
bool SaveLoadManager::TryApplyNewerCloudCopy(uint64_t cloudVersion) {
    const auto cloudData = PlayFabManager::Instance->GetUserDataOrDefault();
    if (!cloudData) return false;
    Log::Info("Cloud save is more recent - applying");
    ApplyCloudCopy(*cloudData, cloudVersion);
    return true;
}

// The claim is taken out before ReadRecords replaces the player's record, and put back before the
// save so that the file holds it too.
void SaveLoadManager::ApplyCloudCopy(const SaveDictionary& data, uint64_t version) {
    if (_wiped) return;
    // An unanswered claim of away rewards stays, whose wins the server may have taken; so do the orders that this
    // device still awaits an answer for (the store's section keeps them).
    std::optional<AwayClaim> claim = CurrentPlayerData->UnansweredAwayClaim;
    ReadRecords(data, version, true);
    if (claim) CurrentPlayerData->UnansweredAwayClaim = std::move(claim);
    // Forced, because Load can come here before the migrations are done, when an ordinary save
    // would do nothing.
    Save(true);
    // The backup keeps the cloud's own version, normally one below the main file just written, so
    // the main file ranks as the newer.
    _saveSystem->SaveBackupToFile(GetCurrentData(), version, GameVersion());
    FollowNewRecords();
    // Follows a cloud copy only; a local load ends with OnNewRecords.
    OnRecordsReplaced();
}

void SaveLoadManager::UploadIfNewerThan(uint64_t cloudVersion) {
    if (SaveVersion <= cloudVersion) return;
    Log::Info("Local save data is more frequent - saving to cloud");
    Upload();
}

void SaveLoadManager::Upload() {
    // An upload after a wipe would fill the cleared cloud save again.
    if (_wiped) return;
    PlayFabManager::Instance->SaveDataToCloud(GetCurrentData(), SaveVersion);
}

void SaveLoadManager::OnUpdate() {
    // Returning here leaves the timestamp alone, so a check that fell due offline runs as soon as
    // the connection is back.
    if (!MigrationsDone || !PlayFabManager::HasServerConnection()) return;
    if (IsPausing(_nextCloudSaveTimestamp, CloudSaveInterval)) return;
    const uint64_t cloudVersion = PlayFabManager::Instance->GetCurrentCloudSaveVersion();
    Log::Info("Checking if cloud saving is needed. Local version {}, Cloud version {}", SaveVersion, cloudVersion);
    // Moved on whether or not an upload follows, so the versions are compared once per interval
    // and not every frame.
    _nextCloudSaveTimestamp = Clock::Now() + CloudSaveInterval;
    UploadIfNewerThan(cloudVersion);
}

// Call it after Load, which fills LastStoredMigrationVersion. The old setting counts only while
// the save has no code, and an empty result means that neither has one.
std::string SaveLoadManager::GetMigrationVersionCode() {
    const std::string legacyCode = Device().GetSetting(_playerPrefsVersionCodeKey).value_or("");
    // The old setting goes only once a save holds the code; until then a failed write would lose it, and a setting
    // whose deletion could not be written must not take a save's newer code back and run its migrations again.
    _legacyCodeToDelete = !legacyCode.empty();
    return legacyCode.empty() || !LastStoredMigrationVersion.empty() ? LastStoredMigrationVersion : legacyCode;
}

// Returns the whole old record, because its gem count is not copied here and is left to the
// caller. Null means that the section could not be read, and the current counters stay.
std::shared_ptr<PlayerResourceData_Old> SaveLoadManager::PlayerResourcesData_Map_Version_0_3_50_To_Version_0_3_55() {
    auto old = DeserializeOrDefault<PlayerResourceData_Old>(PLAYER_RESOURCES_SAVE_KEY, LoadFile(), nullptr);
    if (!old) return nullptr;
    Log::Info("Mapping player resource version {}", ToJson(*old));
    CurrentPlayerResources->Gold = old->Gold;
    CurrentPlayerResources->ChestPoints = old->ChestPoints;
    CurrentPlayerResources->Experience = old->Experience;
    CurrentPlayerResources->SpiritPoints = old->SpiritPoints;
    return old;
}

void SaveLoadManager::OnMigrationsDone(const std::string& code) {
    LastStoredMigrationVersion = code;
    MigrationsDone = true;
    // Subscribed only now, so that a cloud answer arriving during the migrations cannot replace
    // the records under them.
    PlayFabManager::OnCloudSaveLoaded.Subscribe(this, &SaveLoadManager::OnCloudSaveLoaded);
    PlayerManager::Instance->ResolveAlphaFeatures(PlayFabManager::Instance->IsAlphaTester());
    OnMigrationsApplied();
    AnalyticsManager::SetDimensions(CurrentPlayerData->IsDeveloper());
    // The analytics count the player's days from the first play, which a new save has not recorded yet.
    if (CurrentPlayerData->FirstTimePlayingTimestamp.Ticks == 0)
        CurrentPlayerData->FirstTimePlayingTimestamp = Clock::Now();
    // Must follow the lines that set the code and MigrationsDone: Save would otherwise return
    // early, and the new code would not reach the file.
    Save();
    OnMigrationsEnded();
}

// Saves on loss and on gain alike, since a platform may end an app in the background without
// another call. A loss reports the session's length, and a gain starts a new session.
void SaveLoadManager::OnFocusChanged(bool hasFocus) {
    Log::Info("{}", BoolText(hasFocus));
    Save();
    if (!hasFocus) return AnalyticsManager::SendSessionLength();
    SessionStartedTimestamp = Clock::Now();
    OnFocusGained();
}

void SaveLoadManager::OnPauseChanged(bool isPaused) {
    Log::Info("{}", BoolText(isPaused));
    if (isPaused) AnalyticsManager::SendSessionLength();
}

bool SaveLoadManager::IsPrivacyPolicyAccepted() const {
    return CurrentPlayerData->PrivacyPolicyAccepted == 1;
}

// Reads the file and not the current record, so it can be asked before Load. The player's record
// is consulted when the separate flag is missing, unreadable or false.
bool SaveLoadManager::LoadPrivacyPolicyAccepted() {
    const SaveDictionary data = LoadFile();
    if (TryDeserialize<bool>(PRIVACY_POLICY_KEY, data, "Boolean").value_or(false)) return true;
    const auto player = DeserializeOrDefault<PlayerData>(PLAYER_SAVE_KEY, data, nullptr);
    return player && player->PrivacyPolicyAccepted == 1;
}

// The fallback serves only a missing key; a stored text other than true, in whatever case, reads
// as false.
bool SaveLoadManager::GetValue(const std::string& key, bool fallback) const {
    const std::string* text = _keyValueStore.Find(key);
    return text ? EqualsIgnoringCase(*text, BoolText(true)) : fallback;
}

bool SaveLoadManager::SetValue(const std::string& key, bool value) {
    // The opposite value as fallback makes a missing key count as a change. Setting an absent key
    // to false compares true with false, and so writes it. A pending write also forces another
    // try.
    if (GetValue(key, !value) == value && !_keyValueStoreIsAhead) return true;
    _keyValueStore[key] = BoolText(value);
    // After a failed write the new value still holds in memory, and the result tells the caller
    // that it is not yet on disk.
    _keyValueStoreIsAhead = !_keyValueStoreSystem->SaveToFile(_keyValueStore, 1, GameVersion());
    return !_keyValueStoreIsAhead;
}

void SaveLoadManager::ResetKeyValueStore() {
    _keyValueStoreSystem->RemoveAllData();
    _keyValueStore.clear();
    // A write still pending would otherwise bring the file back at the next save.
    _keyValueStoreIsAhead = false;
}

// The records in memory and the key-value store stay as they are.
void SaveLoadManager::ClearAllSaveData() {
    _saveSystem->RemoveAllData();
    // Without the save the old setting would be the only code, and a new game would start from it.
    if (_legacyCodeToDelete) _legacyCodeToDelete = !Device().DeleteSetting(_playerPrefsVersionCodeKey);
}

// From the end of this call even a forced save and every upload are refused, while the key-value
// flags can still be written.
void SaveLoadManager::ClearAllData() {
    ClearAllSaveData();
    PlayFabManager::Instance->ClearCloudSave();
    Load();
    // The load kept every record, as it keeps one whose section is missing, and the quit that follows would save them.
    _wiped = true;
}

void SaveLoadManager::LogCurrentData() {
    Log::Info("Current data {}", ToJson(GetCurrentData()));
}

// Shows what is on disk, which may trail the records that LogCurrentData prints.
void SaveLoadManager::LogSaveData() {
    Log::Info("Current save data: {}", ToJson(LoadFile()));
}

} // namespace tarnhold
