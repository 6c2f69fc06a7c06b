/*
 * Moves the save, and the version number sent with it, between the device and the backend.
 * `FetchUserData` hands the server's answer to `SetUserData`, which merges it into `_userData` and
 * raises `OnCloudSaveLoaded` with what can then be read back from that cache. `SaveDataToCloud`
 * works the other way and notes the version it uploaded in `_lastSuccessfulLocalToCloudVersion`,
 * which the version lookup weighs against the cached record. Title data and treatment variables
 * are kept apart from this.
 */
#include "game/framework/save/SaveLoadManager.h"
#include "game/online/backend/CallBackend.h"
#include "game/online/backend/PlayFabManager.h"

#include <charconv>

namespace tarnhold {

// The cloud save, title data and treatments of `PlayFabManager`.

namespace {

/// Events wait on the device where they happened; another device must not send them too.
void RemoveUnsentEvents(SaveDictionary& saveData) {
    std::string* section = saveData.Find(SaveLoadManager::BEHAVIOUR_SAVE_KEY);
    // The section is JSON text inside the save, so it is parsed, changed and written back as text.
    // A missing or unreadable section stays as it is.
    std::optional<Value> behaviour = section ? TryParseJson(*section) : std::nullopt;
    if (!behaviour || !behaviour->IsMap()) return;
    (*behaviour)["UnsentEvents"] = Value::List();
    *section = WriteJson(*behaviour);
}

} // namespace

// Empty both when no save is cached and when the cached one cannot be read; just the second case
// is logged.
std::optional<SaveDictionary> PlayFabManager::GetUserDataOrDefault() const {
    const platform::UserDataRecord* record = _userData.Find(CloudSaveKey);
    if (!record) return std::nullopt;
    try {
        return FromJson<std::optional<SaveDictionary>>(record->Value);
    } catch (const DataError& error) {
        Log::Warning("Couldn't deserialize cloud saves with message {}. Value: {}.", error.what(), record->Value);
        return std::nullopt;
    }
}

// The higher of the server's version and the last upload counts: with 7 on the server and 9
// uploaded it is 9, with 12 on the server it is 12.
uint64_t PlayFabManager::GetCurrentCloudSaveVersion() const {
    // Uploads do not fill the cache, so without a readable version from the server, what this device last uploaded
    // is what the cloud holds; a new player's login brings none.
    const platform::UserDataRecord* record = _userData.Find(CloudSaveVersionKey);
    if (!record) return _lastSuccessfulLocalToCloudVersion;

    const std::string& text = record->Value;
    uint64_t version = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    // `from_chars` stops without an error at the first character that is no digit, so "12abc"
    // would pass as 12 if `end` were not checked. Empty text and numbers too large for 64 bits set
    // `error`.
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Warning("Problem deserializing cloud save version. Value: {} . Message {}", text,
                     "It is no unsigned number");
        return _lastSuccessfulLocalToCloudVersion;
    }
    // Held to the range of a local save, or a damaged copy would be newer than every save made after it.
    return std::min(std::max(version, _lastSuccessfulLocalToCloudVersion), SaveSystem::MaxSaveVersion);
}

void PlayFabManager::SaveDataToCloud(SaveDictionary saveData, uint64_t version, PlayFabCallback<bool> callback) {
    if (HandleNotLoggedIn("SaveDataToCloud", callback)) return;
    Log::Info("Saving to cloud");
    RemoveUnsentEvents(saveData);

    const auto onSaved = [this, version, callback](const PlayFabResultCommon&) {
        Log::Info("Successfully saved version {} to cloud", version);
        SuccessResponse(true, callback);
        _lastSuccessfulLocalToCloudVersion = version;
    };
    // Save and version travel in one request, so that they describe each other. The version goes
    // as decimal text, the form `GetCurrentCloudSaveVersion` parses.
    const Value data = Value::Map({{CloudSaveKey, ToJson(saveData)}, {CloudSaveVersionKey, std::to_string(version)}});
    CallBackend(this, "UpdateUserData", Value::Map({{"Data", data}}), onSaved, FailTo(callback));
}

void PlayFabManager::ClearCloudSave() {
    // A cached version record would otherwise still outweigh the 0 that a successful upload leaves
    // in `_lastSuccessfulLocalToCloudVersion`.
    _userData.clear();
    SaveDataToCloud({}, 0);
}

void PlayFabManager::FetchUserData() {
    if (HandleNotLoggedIn("FetchUserData")) return;
    CallBackend<platform::GetUserDataResult>(
        this, "GetUserData", Value::Map({{"PlayFabId", _playFabId}}),
        [this](const platform::GetUserDataResult& result) { SetUserData(result.Data); }, FailTo<bool>({}));
}

void PlayFabManager::SetUserData(const platform::UserDataMap& userData) {
    // Keys missing from the answer keep their cached record, so the save handed on below may come
    // from an earlier answer. Listeners must also expect no save at all.
    for (const auto& [key, record] : userData) _userData[key] = record;
    if (const auto* save = userData.Find(CloudSaveKey)) Log::Info("Received user data {}", save->Value);
    OnCloudSaveLoaded(GetUserDataOrDefault(), GetCurrentCloudSaveVersion());
}

void PlayFabManager::GetTitleData(PlayFabCallback<bool> callback) {
    if (HandleNotLoggedIn("GetTitleData", callback)) return;
    const auto onData = [this, callback](const platform::GetTitleDataResult& result) {
        // Replaced as a whole, unlike the user data, and before the callback and the listeners
        // run, so that both read the new values.
        _titleData = result.Data;
        SuccessResponse(true, callback);
        OnTitleData();
    };
    CallBackend<platform::GetTitleDataResult>(this, "GetTitleData", Value::Map(), onData, FailTo(callback));
}

// The pointer leads into `_clientTreatmentAssignment` and must not be kept beyond a change to it.
// Null means that the variable is not assigned.
const std::string* PlayFabManager::FindTreatment(const std::string& variableName) const {
    const auto& variables = _clientTreatmentAssignment.Variables;
    const auto variable = std::ranges::find(variables, variableName, &platform::TreatmentVariable::Name);
    if (variable != variables.end()) return &variable->Value;

    if (variables.empty())
        Log::Info("Treatment variables have not been set. Couldn't retrieve variable {}", variableName);
    else
        Log::Info("No treatment variable found {}", variableName);
    return nullptr;
}

} // namespace tarnhold
