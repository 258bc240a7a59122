/*
 * Computes SHA-256 digests and HMAC-SHA256 codes through OpenSSL, throwing std::runtime_error when
 * the library reports failure. The digest comes back as hex text but the HMAC as 32 raw bytes, so
 * a caller that needs text must encode the latter.
 */
#include "foundation/MessageDigest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

#include "foundation/HexText.h"

namespace brenloch {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string MessageDigest::Sha256Hex(std::string_view bytes) {
    // The buffer fits OpenSSL's largest digest; length receives the 32 bytes actually written.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return HexText::Encode(digest, length);
}

std::string MessageDigest::HmacSha256(std::string_view key, std::string_view message) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty key still needs a valid pointer.
    static constexpr unsigned char kNoKey = 0;
    const unsigned char* keyBytes = key.empty() ? &kNoKey : Bytes(key);
    if (HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), Bytes(message), message.size(), mac,
             &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    // The code may contain zero bytes, so the string is built with an explicit length.
    return std::string(reinterpret_cast<const char*>(mac), length);
}

}  // namespace brenloch
