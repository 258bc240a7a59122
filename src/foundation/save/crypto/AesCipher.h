#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

namespace brenloch {

// AES in cipher block chaining mode with PKCS#7 padding. The key size (128, 192 or 256 bits) follows
// from the key's byte length; the initialisation vector is 16 bytes. Every encryption or decryption uses a
// fresh cipher.
class AesCipher {
public:
    static constexpr std::size_t kBlockSize = 16;

    // Throws std::invalid_argument for a key of another length or an IV that is not 16 bytes.
    AesCipher(std::string key, std::string iv);

    std::string Encrypt(std::string_view plain) const;
    // Throws std::runtime_error on a wrong length or a padding error.
    std::string Decrypt(std::string_view cipher) const;

    // The length of the cipher text of a plain text: the text padded to whole blocks, a block at least.
    static constexpr std::size_t EncryptedSize(std::size_t plainSize) {
        return (plainSize / kBlockSize + 1) * kBlockSize;
    }

    // One encryption or decryption with a fresh cipher over a text given piece by piece, so that a long
    // text passes through a small buffer. The pieces' outputs, joined, are the output of the joined text.
    class Pass {
    public:
        // Throws std::runtime_error when the cipher cannot be set up.
        Pass(const AesCipher& cipher, bool encrypt);

        // Writes the output of the next piece to out, which has room for piece.size() + kBlockSize bytes,
        // and returns its length: the whole blocks so far. An encryption given whole blocks writes them all
        // at once; a decryption keeps the last block back for Finish.
        std::size_t Update(std::string_view piece, char* out);
        // Writes the rest to out, which has room for kBlockSize bytes, and returns its length: the padded
        // last block of an encryption, the unpadded rest of a decryption. Throws std::runtime_error on a
        // wrong length or a padding error.
        std::size_t Finish(char* out);

    private:
        struct ContextRelease {
            void operator()(evp_cipher_ctx_st* context) const;
        };

        [[noreturn]] void Fail() const;

        std::unique_ptr<evp_cipher_ctx_st, ContextRelease> context_;
        bool encrypt_;
    };

private:
    std::string Transform(std::string_view input, bool encrypt) const;

    std::string key_;
    std::string iv_;
};

}  // namespace brenloch
