/*
 * Computes digests and random tokens through OpenSSL and renders them with one shared hex helper;
 * a failing library call surfaces as `std::runtime_error`.
 */
#include "core/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace tarnhold {
namespace {

// Two digits per byte, zero padded: the bytes 0x0a 0xff give "0aff".
std::string Hex(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string DigestHex(const EVP_MD* method, std::string_view bytes) {
    // Sized for the method beforehand (16 bytes for MD5, 32 for SHA-256), so the written length
    // need not be asked for.
    std::vector<unsigned char> digest(static_cast<size_t>(EVP_MD_get_size(method)));
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, method, nullptr) != 1)
        throw std::runtime_error("Cannot compute a digest");
    return Hex(digest);
}

} // namespace

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(EVP_md5(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(EVP_sha256(), bytes);
}

std::string RandomToken(size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) throw std::runtime_error("Cannot draw a token");
    return Hex(bytes);
}

} // namespace tarnhold
