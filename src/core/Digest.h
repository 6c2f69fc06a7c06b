#pragma once

#include <string>
#include <string_view>

namespace tarnhold {

/// Digests as lower-case hexadecimal. MD5 is for fingerprints only.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// `byteCount` unguessable bytes as hexadecimal.
std::string RandomToken(size_t byteCount = 16);

} // namespace tarnhold
