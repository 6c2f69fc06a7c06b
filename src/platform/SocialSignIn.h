#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tarnhold::platform {

class Mailbox;

/// The player's identity across devices: a "signet", a short secret phrase that is made on one device and typed in on
/// the others. The phrase never leaves the device; the server gets single-use codes signed with it.
class SocialSignIn final {
public:
    SocialSignIn(const std::filesystem::path& userFolder, Mailbox& mailbox);

    /// Always completes, in a later frame; fails when no signet is set up.
    void SignIn(std::function<void(bool success, const std::string& message)> onDone);

    /// The code of the last sign-in or request. Never write it to the log.
    const std::string& GetServerAuthCode() const { return _code; }

    /// Always completes, in a later frame; with an empty code when no signet is set up.
    void GetAnotherServerAuthCode(std::function<void(const std::string& code)> onCode);

    /// A public id and name for the identity; empty without one.
    std::string UserId() const;
    std::string UserName() const;

    /// Such as "7K2QD-M4XWA-9TB3E-RH6PN"; empty until one is set up. Never write it to the log.
    const std::string& Phrase() const { return _phrase; }

    /// Sets up a new signet. Throws when it cannot be stored.
    void CreateSignet();

    /// Takes over another device's signet, in any case and spacing. False for a mistyped phrase.
    bool AdoptSignet(std::string_view typed);

private:
    void Store(std::string phrase);
    void RenewCode();

    std::filesystem::path _file;
    Mailbox& _mailbox;
    std::string _phrase;
    std::string _code;
};

} // namespace tarnhold::platform
