/*
 * Turns a secret text into an Ed25519 key pair, signs with it and checks signatures against a
 * public key. `PublicKeyOf` and `Sign` both derive the private key afresh through `PrivateKeyOf`,
 * so the same secret gives matching results. `Verify` needs only the public half. Owning pointers
 * free the OpenSSL objects on each way out, exceptions included.
 */
#include "core/Signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace tarnhold::Signature {
namespace {

using KeyBytes = std::array<unsigned char, 32>;
using SignatureBytes = std::array<unsigned char, 64>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

template <size_t Count>
bool ReadHex(std::string_view hex, std::array<unsigned char, Count>& bytes) {
    // Checked first, so that no pair below reaches past the end of the text.
    if (hex.size() != 2 * Count) return false;
    for (size_t i = 0; i < Count; ++i) {
        const char* pair = &hex[2 * i];
        // Both characters must be consumed: "0x" stops after the zero and is refused. Either case
        // of digit is read.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return false;
    }
    return true;
}

Key PrivateKeyOf(std::string_view secret) {
    KeyBytes seed;
    // Hashing brings a secret of any length to the 32 bytes that an Ed25519 seed must have.
    SHA256(BytesOf(secret), secret.size(), seed.data());
    return {EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()), &EVP_PKEY_free};
}

} // namespace

std::string PublicKeyOf(std::string_view secret) {
    KeyBytes bytes;
    size_t size = bytes.size();
    if (EVP_PKEY_get_raw_public_key(PrivateKeyOf(secret).get(), bytes.data(), &size) != 1)
        throw std::runtime_error("Could not derive a public key");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Sign(std::string_view secret, std::string_view message) {
    const Key key = PrivateKeyOf(secret);
    const Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    SignatureBytes bytes;
    size_t size = bytes.size();
    // No digest is named because Ed25519 does its own hashing, and it takes the whole message in
    // one call.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), bytes.data(), &size, BytesOf(message), message.size()) != 1)
        throw std::runtime_error("Could not sign a message");
    // Two digits a byte, zero-padded, make 128 characters, the length that `Verify` insists on.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    KeyBytes keyBytes;
    SignatureBytes bytes;
    if (!ReadHex(publicKey, keyBytes) || !ReadHex(signature, bytes)) return false;

    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, keyBytes.data(), keyBytes.size()),
                  &EVP_PKEY_free);
    const Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Compared with 1 because OpenSSL may report an error as a negative number, which would
    // otherwise count as true.
    return EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytes.data(), bytes.size(), BytesOf(message), message.size()) == 1;
}

} // namespace tarnhold::Signature
