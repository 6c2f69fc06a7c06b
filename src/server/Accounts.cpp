/*
 * Creates accounts, links credentials to them and turns a login into a session. LogIn leads from a
 * credential to its player, IssueTicket hands that player a random ticket, and Authenticate turns
 * the ticket back into the player on later requests. Credentials and tickets are stored as
 * digests, so lookups compare digests. Player 0 stands for nobody, because a lookup that finds no
 * row is read as 0.
 */
#include "server/Accounts.h"

#include "core/Digest.h"
#include "core/Signature.h"
#include "core/Strings.h"
#include "server/ApiError.h"

#include <fmt/format.h>

namespace tarnhold::server {
namespace {

constexpr size_t IdentifierBytes = 8;
constexpr size_t TicketBytes = 32;
constexpr int TicketsPerPlayer = 16;
constexpr int NameDigitsRange = 10'000;

bool IsDevice(CredentialKind kind) {
    return kind == CredentialKind::AndroidDevice || kind == CredentialKind::IosDevice;
}

Refusal ClaimedByAnother(CredentialKind kind) {
    if (IsDevice(kind)) return refusals::LinkedDeviceAlreadyClaimed;
    return kind == CredentialKind::Google ? refusals::LinkedAccountAlreadyClaimed
                                          : refusals::LinkedIdentifierAlreadyClaimed;
}

} // namespace

// The digest does not cover the kind, so both are needed to find an owner: the same secret under
// two kinds is two credentials.
Credential Credential::Of(CredentialKind kind, std::string_view secret) {
    return {kind, Sha256Hex(secret)};
}

PlayerId Accounts::Create() {
    _database.Execute("INSERT INTO players (identifier, created) VALUES (?, ?)", ToUpper(RandomToken(IdentifierBytes)),
                      Clock::UtcNow().Ticks);
    return _database.LastInsertedId();
}

Account Accounts::Get(PlayerId player) const {
    Rows row = _database.Query("SELECT identifier, created, display_name FROM players WHERE id = ?", player);
    if (!row.Next()) throw ApiError(refusals::AccountNotFound, "There is no such player");
    return {row.Text(0), {row.Integer(1), DateTimeKind::Utc}, row.Text(2)};
}

std::optional<PlayerId> Accounts::FindByIdentifier(std::string_view identifier) const {
    const PlayerId player = _database.Scalar("SELECT id FROM players WHERE identifier = ?", identifier);
    return player ? std::optional(player) : std::nullopt;
}

// The code is three parts joined by dots, and the first, a public key, becomes the Google
// credential. Verification comes before the insert, so a code that fails it leaves no row behind.
Credential Accounts::SpendAuthCode(const std::string& code) {
    const std::vector<std::string> parts = Split(code, '.');
    if (parts.size() != 3 || !Signature::Verify(parts[0], parts[1], parts[2]))
        throw ApiError(refusals::InvalidAuthCode, "The authorisation code is not valid");

    // Hexadecimal reads alike in either case, so the spelling must not make a code new.
    const std::string publicKey = ToLower(parts[0]);
    // The third part is not in the digest, so another valid code with the same first two parts
    // counts as used. The insert changes no row when the digest is already there.
    if (_database.Execute("INSERT OR IGNORE INTO spent_codes VALUES (?)", Sha256Hex(publicKey + parts[1])) == 0)
        throw ApiError(refusals::InvalidAuthCode, "The authorisation code has been used");
    // A later failure undoes the request, which must not make the code usable again. Earlier
    // changes of the same request are committed too, so this belongs before any that should be
    // undone.
    _database.CommitSoFar();
    return Credential::Of(CredentialKind::Google, publicKey);
}

PlayerId Accounts::LogIn(const Credential& credential, bool createAccount) {
    if (const PlayerId owner = OwnerOf(credential)) return owner;
    if (!createAccount) throw ApiError(refusals::AccountNotFound, "There is no account for this login");
    const PlayerId player = Create();
    // Nobody owns the credential and the new player has no links, so none of the unforced checks
    // can refuse.
    Link(player, credential, false);
    return player;
}

// Forcing skips every check. If player 7 has Google link A and takes B from player 9, A is deleted
// and B's row is rewritten for 7, which leaves 9 without it. Devices skip the delete, since a
// player may have several.
void Accounts::Link(PlayerId player, const Credential& credential, bool force) {
    const PlayerId owner = OwnerOf(credential);
    const bool isDevice = IsDevice(credential.Kind);
    if (!force) {
        // Linking again is an error for a device but a silent success for the other kinds. Both
        // tests must come before the one for another owner, which would otherwise refuse the
        // player's own link.
        if (owner == player && isDevice) throw ApiError(refusals::DeviceAlreadyLinked, "The device is linked already");
        if (owner == player) return;
        if (owner) throw ApiError(ClaimedByAnother(credential.Kind), "Another account has this link");
        if (!isDevice && !LinkedDigest(player, credential.Kind).empty())
            throw ApiError(refusals::AccountAlreadyLinked, "The account has another link of this kind");
    }
    const int kind = static_cast<int>(credential.Kind);
    if (!isDevice) _database.Execute("DELETE FROM credentials WHERE player = ? AND kind = ?", player, kind);
    _database.Execute("INSERT OR REPLACE INTO credentials VALUES (?, ?, ?)", kind, credential.Digest, player);
}

std::string Accounts::LinkedDigest(PlayerId player, CredentialKind kind) const {
    // SQLite refuses a query whose INDEXED BY index is missing or unusable, so renaming or
    // reshaping that index breaks this lookup. For a device kind with several rows, which digest
    // comes back is not fixed.
    Rows row =
        _database.Query("SELECT digest FROM credentials INDEXED BY credentials_by_player WHERE player = ? AND kind = ?",
                        player, static_cast<int>(kind));
    return row.Next() ? row.Text(0) : "";
}

// The caller gets the only readable copy of the ticket; the table keeps its digest and expiry.
std::string Accounts::IssueTicket(PlayerId player) {
    std::string ticket = RandomToken(TicketBytes);
    _database.ExecuteLosable("INSERT INTO tickets VALUES (?, ?, ?)", Sha256Hex(ticket), player,
                             (Clock::UtcNow() + TicketLifetime).Ticks);
    // Skips the player's 16 newest rows and deletes the rest, so a seventeenth ticket ends the
    // oldest session. LIMIT -1 means no limit, and SQLite needs a LIMIT before it accepts an
    // OFFSET.
    _database.ExecuteLosable("DELETE FROM tickets WHERE rowid IN "
                             "(SELECT rowid FROM tickets WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                             player, TicketsPerPlayer);
    return ticket;
}

// Using a ticket does not prolong it: it ends 30 days after it was issued, however often it is
// seen.
PlayerId Accounts::Authenticate(std::string_view ticket) const {
    const PlayerId player = _database.Scalar("SELECT player FROM tickets WHERE digest = ? AND expires > ?",
                                             Sha256Hex(ticket), Clock::UtcNow().Ticks);
    if (!player) throw ApiError(refusals::ExpiredAuthToken, "The session ticket is unknown or has expired");
    return player;
}

std::string Accounts::Rename(PlayerId player, const std::string& name) {
    // Player 12345 choosing Knight becomes Knight2345, and player 7 becomes Knight0007. The digits
    // repeat every 10,000 players, so the result is not a unique key.
    std::string displayName = fmt::format("{}{:04}", name, player % NameDigitsRange);
    _database.Execute("UPDATE players SET display_name = ? WHERE id = ?", displayName, player);
    return displayName;
}

void Accounts::AddTag(PlayerId player, std::string_view tag) {
    _database.Execute("INSERT OR IGNORE INTO tags VALUES (?, ?)", player, tag);
}

std::vector<std::string> Accounts::Tags(PlayerId player) const {
    std::vector<std::string> tags;
    for (Rows rows = _database.Query("SELECT tag FROM tags WHERE player = ?", player); rows.Next();)
        tags.push_back(rows.Text(0));
    return tags;
}

bool Accounts::IsDeveloper(PlayerId player) const {
    return _database.Scalar("SELECT 1 FROM tags WHERE player = ? AND tag = 'Developer'", player) != 0;
}

PlayerId Accounts::OwnerOf(const Credential& credential) const {
    return _database.Scalar("SELECT player FROM credentials WHERE kind = ? AND digest = ?",
                            static_cast<int>(credential.Kind), credential.Digest);
}

} // namespace tarnhold::server
