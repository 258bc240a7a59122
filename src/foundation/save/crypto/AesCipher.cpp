#include "src/foundation/save/crypto/AesCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "src/foundation/save/crypto/OpenSslBytes.h"

namespace brenloch {
namespace {

const EVP_CIPHER* CipherForKeyLength(std::size_t length) {
    switch (length) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw std::invalid_argument("AES key must be 16, 24 or 32 bytes");
    }
}

}  // namespace

AesCipher::AesCipher(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {
    CipherForKeyLength(key_.size());
    if (iv_.size() != 16) {
        throw std::invalid_argument("AES initialisation vector must be 16 bytes");
    }
}

std::string AesCipher::Encrypt(std::string_view plain) const {
    return Transform(plain, true);
}

std::string AesCipher::Decrypt(std::string_view cipher) const {
    return Transform(cipher, false);
}

std::string AesCipher::Transform(std::string_view input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), CipherForKeyLength(key_.size()), nullptr,
                                      OpenSslBytes(key_), OpenSslBytes(iv_), encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("AES cipher could not be set up");
    }
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, OpenSslBytes(input), static_cast<int>(input.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        throw std::runtime_error(encrypt ? "AES encryption failed"
                                         : "AES decryption failed: bad length or padding");
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

}  // namespace brenloch
