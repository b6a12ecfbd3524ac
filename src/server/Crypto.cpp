/*
 * Provides the server's random text, password hashes, digests, signatures and Base64. Password
 * work goes through HashingTurn, which starts libsodium and limits how many hashes run at once.
 * Digests and signatures come out as lowercase hexadecimal text. A hash that cannot be computed
 * throws, while a failed check gives false and malformed Base64 gives no value.
 */
#include "server/Crypto.h"

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <sodium.h>

namespace zavvo::server::Crypto {
namespace {

// This alphabet uses '-' and '_' in place of '+' and '/', and leaves out the closing '='.
constexpr int Base64Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

// The freeing function is part of the type, so the pointer carries no deleter of its own.
template <class T, auto Free> using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void Initialize() {
    // The static runs once even if threads arrive together. The library answers 1 when it was
    // already started, so only a negative result is a failure, and that failure is remembered for
    // later calls.
    static const bool Ready = sodium_init() >= 0;
    if (!Ready)
        throw std::runtime_error("cannot start libsodium");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(std::span<const unsigned char> bytes) {
    // Two digits for each byte keep the leading zero: byte 10 becomes "0a", and 32 bytes give 64
    // characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// Each password hash takes 64 MB, so a class that signs in together takes turns.
class HashingTurn {
public:
    HashingTurn() {
        Initialize();
        std::unique_lock lock(mutex);
        // The condition is tested again after each wake-up, so a thread woken without a free place
        // goes on waiting.
        freed.wait(lock, [] { return free > 0; });
        --free;
    }
    ~HashingTurn() {
        const std::lock_guard lock(mutex);
        ++free;
        freed.notify_one();
    }

private:
    static inline std::mutex mutex;
    static inline std::condition_variable freed;
    // Four hashes may run together, about 256 MB in all; a fifth caller waits until one ends.
    static inline int free = 4;
};

} // namespace

std::string RandomText(size_t length) {
    constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    Initialize();
    std::string text(length, '\0');
    // The uniform draw gives each of the 62 characters the same chance, which a plain remainder of
    // a random byte would not.
    for (char& c : text)
        c = Alphabet[randombytes_uniform(Alphabet.size())];
    return text;
}

bool Equal(std::string_view a, std::string_view b) {
    // The sizes must match first, because the comparison reads `a.size()` bytes from both. Its
    // time does not depend on where the first difference lies.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password) {
    // The turn needs a name to last until the function returns; its destructor gives the place
    // back even when hashing throws.
    const HashingTurn turn;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    // The text holds the salt and the cost limits, so VerifyPassword needs nothing else. Hashing
    // one password twice gives different texts, which therefore cannot be compared directly.
    return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    const HashingTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256(digest.data(), Bytes(bytes), bytes.size());
    return Hex(digest);
}

// Feeds both pieces into one digest, so "ab" and "c" give the same result as "abc" and an empty
// second piece, without joining them in memory.
std::string Md5(std::string_view bytes, std::string_view more) {
    std::array<unsigned char, 16> digest;
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) ||
        !EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) ||
        !EVP_DigestUpdate(context.get(), more.data(), more.size()) ||
        !EVP_DigestFinal_ex(context.get(), digest.data(), nullptr))
        throw std::runtime_error("OpenSSL offers no MD5");
    return Hex(digest);
}

std::string Sign(std::string_view key, std::string_view message) {
    crypto_auth_hmacsha256_state state;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> signature;
    // The key may have any length in this form; the library's single call expects exactly 32
    // bytes.
    crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(message), message.size());
    crypto_auth_hmacsha256_final(&state, signature.data());
    return Hex(signature);
}

bool VerifyRsa(std::string_view modulus, std::string_view exponent, std::string_view message,
               std::string_view signature) {
    // Both numbers are read as raw big-endian bytes, so a caller with Base64 text has to decode it
    // first.
    const Owned<BIGNUM, BN_free> n(BN_bin2bn(Bytes(modulus), static_cast<int>(modulus.size()), nullptr));
    const Owned<BIGNUM, BN_free> e(BN_bin2bn(Bytes(exponent), static_cast<int>(exponent.size()), nullptr));
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get());
    // The builder only refers to the numbers until this call, so `n` and `e` must live at least
    // this long.
    const Owned<OSSL_PARAM, OSSL_PARAM_free> numbers(OSSL_PARAM_BLD_to_param(builder.get()));

    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> maker(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* made = nullptr;
    if (EVP_PKEY_fromdata_init(maker.get()) != 1 ||
        EVP_PKEY_fromdata(maker.get(), &made, EVP_PKEY_PUBLIC_KEY, numbers.get()) != 1)
        return false;
    const Owned<EVP_PKEY, EVP_PKEY_free> key(made);

    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> verifier(EVP_MD_CTX_new());
    // Only 1 means a valid signature. A mismatch gives 0 and an error may give a negative number,
    // which would pass as true without the comparison.
    return EVP_DigestVerifyInit(verifier.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(verifier.get(), Bytes(signature), signature.size(), Bytes(message), message.size()) == 1;
}

std::string ToBase64(std::string_view bytes) {
    // The computed length includes a closing zero byte, which is dropped below: three bytes need
    // room for five characters and leave four.
    std::string text(sodium_base64_encoded_len(bytes.size(), Base64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), Base64Variant);
    text.pop_back();
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // Decoded bytes are never more than the characters, four of which give three bytes, so this
    // room is enough and is cut to the real length afterwards.
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    // The null arguments make it strict: no characters are ignored, and anything left over after
    // the Base64 text makes the call fail.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, Base64Variant) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace zavvo::server::Crypto
