#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests and signatures come back as lower-case hexadecimal.
namespace zavvo::server::Crypto {

/// Unguessable letters and digits, nearly six bits each.
std::string RandomText(size_t length);
/// Takes the same time wherever two texts of one length differ.
bool Equal(std::string_view a, std::string_view b);

/// Argon2id, salted. Slow on purpose: keep both out of transactions.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

std::string Sha256(std::string_view bytes);
/// Only for the document signature, whose form the clients fix: the digest of `bytes` followed by `more`, which are
/// not copied to be joined.
std::string Md5(std::string_view bytes, std::string_view more = {});
/// HMAC-SHA-256.
std::string Sign(std::string_view key, std::string_view message);
/// RSASSA-PKCS1-v1_5 with SHA-256. The numbers and the signature are big-endian bytes.
bool VerifyRsa(std::string_view modulus, std::string_view exponent, std::string_view message,
               std::string_view signature);

/// The URL-safe alphabet, without padding.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

} // namespace zavvo::server::Crypto
