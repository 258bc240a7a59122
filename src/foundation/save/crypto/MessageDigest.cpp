/*
 * Gets hexadecimal digests from the engine's SHA-256 and keyed digests from OpenSSL's one-shot
 * HMAC call; no state is kept between calls.
 */
#include "src/foundation/save/crypto/MessageDigest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

#include "platform/content/Sha256.h"
#include "src/foundation/save/crypto/OpenSslBytes.h"

namespace brenloch {

std::string MessageDigest::Sha256Hex(std::string_view bytes) {
    return engine::Sha256::Of(bytes);
}

std::string MessageDigest::HmacSha256(std::string_view key, std::string_view message) {
    // Sized for OpenSSL's largest digest; length receives the bytes really written.
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty key still needs a valid pointer.
    static constexpr unsigned char kNoKey = 0;
    const unsigned char* keyBytes = key.empty() ? &kNoKey : OpenSslBytes(key);
    if (HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), OpenSslBytes(message), message.size(), mac,
             &length) == nullptr) {
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    // The explicit length matters because the raw bytes may contain zeros.
    return std::string(reinterpret_cast<const char*>(mac), length);
}

}  // namespace brenloch
