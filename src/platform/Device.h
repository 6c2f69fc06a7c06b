#pragma once

#include "core/Value.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tarnhold::platform {

/// The machine the game runs on, and the folder that is the player's.
class Device final {
public:
    /// Makes the folder and keeps other games out of it; throws when one is already there.
    Device(std::filesystem::path userFolder, bool useDesktop);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// The game's folder below the XDG data folder.
    static std::filesystem::path DefaultUserFolder();
    const std::filesystem::path& UserFolder() const { return _userFolder; }

    /// Such as "1.1.2".
    static std::string AppVersion();

    /// The two-letter code of the user's language; "en" when it is not known.
    static std::string SystemLanguage();

    /// Random and kept in the user folder, twice: in its own file and among the settings, so that either restores
    /// the other. It logs in to the player's account: never write it to the log.
    const std::string& Id() const { return _id; }

    /// What befell the identity before this run, for the log once it is open; empty when nothing did.
    const std::string& IdentityMishap() const { return _identityMishap; }

    /// Small texts kept apart from the save. Changes are written at once; each answers whether the file holds it, and
    /// one that the file could not take is written again with the next.
    std::optional<std::string> GetSetting(std::string_view key) const;
    bool SetSetting(std::string_view key, std::string value);
    bool DeleteSetting(std::string_view key);

    void AllowScreenSleep(bool allowed) const;

    /// Opens an http(s) address in the user's browser. Anything else is refused with a warning.
    bool OpenUrl(const std::string& url) const;

private:
    void LockUserFolder();
    /// Reads the identity, or recovers it from its copy, or makes a new one.
    void TakeId();
    void KeepId() const;
    bool WriteSettings();

    std::filesystem::path _userFolder;
    bool _useDesktop;
    std::string _id;
    std::string _identityMishap;
    Value _settings;
    /// Whether `_settings` holds changes that its file does not.
    bool _settingsAreAhead = false;
    int _lock = -1;
};

} // namespace tarnhold::platform
