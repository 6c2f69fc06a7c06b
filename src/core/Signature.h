#pragma once

#include <string>
#include <string_view>

/// Ed25519 signatures, with the key derived from a secret text. Public keys and signatures are hexadecimal.
namespace tarnhold::Signature {

std::string PublicKeyOf(std::string_view secret);
std::string Sign(std::string_view secret, std::string_view message);

/// False also for a malformed key or signature.
bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature);

} // namespace tarnhold::Signature
