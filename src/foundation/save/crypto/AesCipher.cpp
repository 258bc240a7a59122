/*
 * Encrypts and decrypts texts through OpenSSL's EVP interface. Encrypt and Decrypt both go through
 * Transform, which makes one Pass, feeds it the whole input and finishes it. The Pass owns the
 * OpenSSL context while the AesCipher keeps just the key and vector, so one call leaves nothing
 * behind for the next. Within a Pass, Finish comes once, after the last Update.
 */
#include "src/foundation/save/crypto/AesCipher.h"

#include <openssl/evp.h>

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
    // Called for its throw alone: a key of 20 bytes, say, fails here and not at the first
    // encryption.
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
    Pass pass(*this, encrypt);
    // One block more than the input leaves room for padding: 16 plain bytes encrypt to 32. The
    // resize below then cuts the text to what was written.
    std::string output(input.size() + kBlockSize, '\0');
    std::size_t written = pass.Update(input, output.data());
    written += pass.Finish(output.data() + written);
    output.resize(written);
    return output;
}

void AesCipher::Pass::ContextRelease::operator()(evp_cipher_ctx_st* context) const {
    EVP_CIPHER_CTX_free(context);
}

AesCipher::Pass::Pass(const AesCipher& cipher, bool encrypt)
    : context_(EVP_CIPHER_CTX_new()), encrypt_(encrypt) {
    // OpenSSL gets bare pointers without lengths and reads as many bytes as the cipher needs,
    // relying on the sizes checked by the AesCipher constructor.
    if (!context_ ||
        EVP_CipherInit_ex(context_.get(), CipherForKeyLength(cipher.key_.size()), nullptr,
                          OpenSslBytes(cipher.key_), OpenSslBytes(cipher.iv_), encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("AES cipher could not be set up");
    }
}

std::size_t AesCipher::Pass::Update(std::string_view piece, char* out) {
    int written = 0;
    if (EVP_CipherUpdate(context_.get(), OpenSslOutput(out), &written, OpenSslBytes(piece),
                         static_cast<int>(piece.size())) != 1) {
        Fail();
    }
    return static_cast<std::size_t>(written);
}

std::size_t AesCipher::Pass::Finish(char* out) {
    int written = 0;
    if (EVP_CipherFinal_ex(context_.get(), OpenSslOutput(out), &written) != 1) {
        Fail();
    }
    return static_cast<std::size_t>(written);
}

void AesCipher::Pass::Fail() const {
    throw std::runtime_error(encrypt_ ? "AES encryption failed"
                                      : "AES decryption failed: bad length or padding");
}

}  // namespace brenloch
