#pragma once

#include <string>
#include <string_view>

namespace brenloch {

// AES in cipher block chaining mode with PKCS#7 padding. The key size (128, 192 or 256 bits) follows
// from the key's byte length; the initialisation vector is 16 bytes. Every call uses a fresh cipher.
class AesCipher {
public:
    // Throws std::invalid_argument for a key of another length or an IV that is not 16 bytes.
    AesCipher(std::string key, std::string iv);

    std::string Encrypt(std::string_view plain) const;
    // Throws std::runtime_error on a wrong length or a padding error.
    std::string Decrypt(std::string_view cipher) const;

private:
    std::string Transform(std::string_view input, bool encrypt) const;

    std::string key_;
    std::string iv_;
};

}  // namespace brenloch
