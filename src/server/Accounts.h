#pragma once

#include "core/DateTime.h"
#include "server/Database.h"

#include <optional>
#include <vector>

namespace tarnhold::server {

/// A player's row in the database, which is also the web service's `player_id`.
using PlayerId = std::int64_t;

/// The numbers are stored. An account may have many devices, but one social identity of each kind.
enum class CredentialKind { AndroidDevice = 0, IosDevice = 1, Google = 2, CustomId = 3 };

/// Something that logs in to an account. Only its digest is ever stored.
struct Credential {
    static Credential Of(CredentialKind kind, std::string_view secret);

    CredentialKind Kind;
    std::string Digest;
};

struct Account {
    /// Public: opponents see it.
    std::string Identifier;
    DateTime Created;
    std::string DisplayName;
};

/// Who the players are, and how they prove it. Refusals throw `ApiError`.
class Accounts final {
public:
    static constexpr TimeSpan TicketLifetime{30 * TimeSpan::TicksPerDay};

    explicit Accounts(Database& database) : _database(database) {}

    PlayerId Create();
    Account Get(PlayerId player) const;
    std::optional<PlayerId> FindByIdentifier(std::string_view identifier) const;

    /// Checks a social sign-in's code and answers whose it is. The code is spent even if the request then fails.
    Credential SpendAuthCode(const std::string& code);

    /// 0 for none.
    PlayerId OwnerOf(const Credential& credential) const;

    /// The credential's account; with `createAccount`, a new one if it has none.
    PlayerId LogIn(const Credential& credential, bool createAccount);

    /// With `force`, takes the credential away from another account.
    void Link(PlayerId player, const Credential& credential, bool force);

    /// The digest of one of the player's credentials of that kind; empty without one.
    std::string LinkedDigest(PlayerId player, CredentialKind kind) const;

    std::string IssueTicket(PlayerId player);
    PlayerId Authenticate(std::string_view ticket) const;

    /// Answers the name with the player's four digits after it.
    std::string Rename(PlayerId player, const std::string& name);

    void AddTag(PlayerId player, std::string_view tag);
    std::vector<std::string> Tags(PlayerId player) const;
    bool IsDeveloper(PlayerId player) const;

private:
    Database& _database;
};

} // namespace tarnhold::server
