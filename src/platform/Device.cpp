/*
 * Claims a user folder for one running game and keeps an identity and a JSON map of settings in
 * it. The constructor makes the folder, locks it and loads the settings before it settles the
 * identity, since the settings hold the identity's copy. Later changes go through WriteSettings,
 * which rewrites the whole map and tracks whether the file has fallen behind. Browser and screen
 * saver requests reach SDL only when a desktop is in use.
 */
#include "platform/Device.h"

#include "core/Digest.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Strings.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tarnhold::platform {
namespace {

constexpr const char* IdFile = "device-id";
constexpr const char* SettingsFile = "settings.json";
/// The identity's second home: an account must not be lost with one small file.
constexpr const char* IdSetting = "DeviceIdentity";
/// The longest that the backend takes; a longer one could never log in.
constexpr size_t LongestId = 512;

std::string ReadIfPresent(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? ReadFile(file) : "";
}

// Takes 1 to 512 characters from '!' to '~', so an inner space, a control character or a non-ASCII
// byte makes an id unusable.
bool IsUsableId(std::string_view id) {
    return !id.empty() && id.size() <= LongestId &&
           std::ranges::all_of(id, [](char character) { return character > ' ' && character <= '~'; });
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Device::Device(std::filesystem::path userFolder, bool useDesktop)
    : _userFolder(std::move(userFolder)), _useDesktop(useDesktop) {
    std::filesystem::create_directories(_userFolder);
    LockUserFolder();
    // No destructor runs for an object whose constructor throws, so the descriptor has to be
    // closed here. LockUserFolder stays outside the try because it closes its own descriptor
    // before it throws.
    try {
        _settings = TryParseJson(ReadIfPresent(_userFolder / SettingsFile)).value_or(Value());
        if (!_settings.IsMap()) _settings = Value::Map();

        TakeId();
    } catch (...) {
        close(_lock);
        throw;
    }
}

void Device::TakeId() {
    // Whatever the folder holds at this point is an earlier run's.
    const bool isNewFolder = std::filesystem::is_empty(_userFolder);
    const bool hasFile = std::filesystem::exists(_userFolder / IdFile);
    _id = Trim(ReadIfPresent(_userFolder / IdFile));
    const std::optional<std::string> copy = GetSetting(IdSetting);
    // A usable id in the file wins, even over a different copy; the copy counts only when the
    // file's id fails.
    if (!IsUsableId(_id)) {
        // The id is a secret, so only where it was found is told.
        const char* fault = hasFile ? "unusable" : "missing";
        if (copy && IsUsableId(*copy)) {
            _identityMishap = fmt::format("This device's identity was {} in {}, and is taken from its copy in {}",
                                          fault, IdFile, SettingsFile);
            _id = *copy;
        } else {
            if (!isNewFolder)
                _identityMishap = fmt::format("This device's identity was {} in {}, with no usable copy: it counts as "
                                              "a new device, and logs in to a new account",
                                              fault, IdFile);
            _id = RandomToken();
        }
        KeepId();
    }
    // An absent copy compares unequal to any id, so this fills in a missing copy as well as
    // replacing a differing one. When both agree, nothing is written.
    if (copy != _id) {
        _settings[IdSetting] = _id;
        WriteSettings();
    }
}

void Device::KeepId() const {
    try {
        WriteFile(_userFolder / IdFile, _id);
    } catch (const std::system_error& error) {
        // Such as a full disk, on which nothing else of this run can be kept either.
        Log::Error("Cannot keep this device's identity, so the next start will count as a new device: {}",
                   error.what());
    }
}

Device::~Device() {
    close(_lock);
}

void Device::LockUserFolder() {
    // The descriptor stays open for the object's whole life, because closing it gives up the lock.
    _lock = open(_userFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + _userFolder.string());
    // The system lifts the lock when the process ends, however it ends. A file system without locks is let through.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw std::runtime_error("Tarnhold is already running on " + _userFolder.string() +
                                 ". Close it first, or choose another folder with --user-dir.");
    }
}

std::filesystem::path Device::DefaultUserFolder() {
    std::filesystem::path data = Environment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over for .local/share below HOME.
    if (!data.is_absolute()) data = std::filesystem::path(Environment("HOME")) / ".local/share";
    return data / "tarnhold";
}

std::string Device::AppVersion() {
    return TARNHOLD_VERSION;
}

// The first variable that is not empty decides alone, even when it yields no two-letter code.
// "de_DE.UTF-8" is cut at the underscore to "de", while "C.UTF-8" leaves the single letter "C" and
// gives "en".
std::string Device::SystemLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(name);
        if (locale.empty()) continue;
        const std::string code = locale.substr(0, locale.find_first_of("_.@:"));
        return code.size() == 2 ? ToLower(code) : "en";
    }
    return "en";
}

std::optional<std::string> Device::GetSetting(std::string_view key) const {
    const Value* setting = _settings.Find(key);
    return setting ? std::optional(setting->ToString()) : std::nullopt;
}

bool Device::SetSetting(std::string_view key, std::string value) {
    _settings[key] = std::move(value);
    return WriteSettings();
}

bool Device::DeleteSetting(std::string_view key) {
    // With the key absent there is nothing to erase, yet an earlier change that the file missed
    // still gets another attempt.
    if (!_settings.Find(key) && !_settingsAreAhead) return true;
    _settings.Erase(key);
    return WriteSettings();
}

bool Device::WriteSettings() {
    try {
        WriteFile(_userFolder / SettingsFile, WriteJson(_settings, true));
        _settingsAreAhead = false;
    } catch (const std::system_error& error) {
        Log::Warning("Could not store the settings: {}", error.what());
        _settingsAreAhead = true;
    }
    return !_settingsAreAhead;
}

void Device::AllowScreenSleep(bool allowed) const {
    if (!_useDesktop) return;
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

bool Device::OpenUrl(const std::string& url) const {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("Refusing to open {}, which is no web address", url);
        return false;
    }
    Log::Info("Opening {}", url);
    // Without a desktop the address is only logged, and the call still answers true.
    if (_useDesktop && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace tarnhold::platform
