/*
 * Makes a phrase of random characters and check characters, keeps it in a file and signs a fresh
 * nonce with it for each server code. The stored file passes through the same reader as typed
 * input, so a damaged one counts as no signet. User id, name and codes all derive from the phrase
 * in memory.
 */
#include "platform/SocialSignIn.h"

#include "core/Digest.h"
#include "core/Files.h"
#include "core/Signature.h"
#include "core/Strings.h"
#include "platform/Mailbox.h"

namespace tarnhold::platform {
namespace {

/// Without the letters that are taken for digits.
constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// With the 2 check characters this makes 20, or four groups of five. Each character is one of 32,
// so the secret has room for 90 bits.
constexpr size_t SecretLength = 18;
constexpr size_t CheckLength = 2;
constexpr size_t GroupLength = 5;
constexpr size_t NameDigits = 6;

/// One character for each of the first `count` bytes of a hexadecimal text.
std::string Spell(const std::string& hex, size_t count) {
    std::string text;
    // Needs two hexadecimal digits for each character. 256 is a multiple of 32, so the remainder
    // favours no character: the byte ff is 255, 255 % 32 is 31, and that gives Z.
    for (size_t i = 0; i < count; ++i)
        text += Alphabet[std::stoul(hex.substr(2 * i, 2), nullptr, 16) % Alphabet.size()];
    return text;
}

/// The secret and its check characters, in groups.
std::string PhraseOf(const std::string& secret) {
    std::string phrase = secret + Spell(Sha256Hex(secret), CheckLength);
    // The extra 1 steps over the dash just inserted: dashes land at 5, 11 and 17, and the phrase
    // grows from 20 to 23 characters.
    for (size_t at = GroupLength; at < phrase.size(); at += GroupLength + 1) phrase.insert(at, "-");
    return phrase;
}

/// The phrase as it is stored, or nothing when its check characters do not fit.
std::string ReadPhrase(std::string_view typed) {
    std::string characters;
    for (char c : ToUpper(typed)) {
        if (c == 'O') c = '0';
        if (c == 'I' || c == 'L') c = '1';
        // Dashes, spaces and the newline that `Store` appends drop out here. A typed U does too,
        // which leaves the phrase too short.
        if (Alphabet.find(c) != std::string_view::npos) characters += c;
    }
    if (characters.size() != SecretLength + CheckLength) return "";
    const std::string phrase = PhraseOf(characters.substr(0, SecretLength));
    // The check characters end the last group of five, so no dash parts them.
    return phrase.ends_with(characters.substr(SecretLength)) ? phrase : "";
}

} // namespace

SocialSignIn::SocialSignIn(const std::filesystem::path& userFolder, Mailbox& mailbox)
    : _file(userFolder / "signet"), _mailbox(mailbox) {
    if (std::filesystem::exists(_file)) _phrase = ReadPhrase(ReadFile(_file));
}

void SocialSignIn::SignIn(std::function<void(bool, const std::string&)> onDone) {
    RenewCode();
    _mailbox.Post([onDone, success = !_phrase.empty()] {
        onDone(success, success ? "Signed in" : "No signet is set up on this device");
    });
}

void SocialSignIn::GetAnotherServerAuthCode(std::function<void(const std::string&)> onCode) {
    RenewCode();
    // The code is copied, so a later request cannot change what this one delivers.
    _mailbox.Post([onCode, code = _code] { onCode(code); });
}

std::string SocialSignIn::UserId() const {
    return _phrase.empty() ? "" : Signature::PublicKeyOf(_phrase);
}

std::string SocialSignIn::UserName() const {
    return _phrase.empty() ? "" : "Signet " + UserId().substr(0, NameDigits);
}

void SocialSignIn::CreateSignet() {
    Store(PhraseOf(Spell(RandomToken(SecretLength), SecretLength)));
}

bool SocialSignIn::AdoptSignet(std::string_view typed) {
    std::string phrase = ReadPhrase(typed);
    if (phrase.empty()) return false;
    Store(std::move(phrase));
    return true;
}

void SocialSignIn::Store(std::string phrase) {
    // Written first, so that a failed write leaves the old phrase in use.
    WriteFile(_file, phrase + "\n");
    _phrase = std::move(phrase);
}

void SocialSignIn::RenewCode() {
    const std::string nonce = RandomToken();
    _code = _phrase.empty() ? "" : UserId() + "." + nonce + "." + Signature::Sign(_phrase, nonce);
}

} // namespace tarnhold::platform
