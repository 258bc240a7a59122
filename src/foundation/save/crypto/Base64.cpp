#include "src/foundation/save/crypto/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "src/foundation/save/crypto/OpenSslBytes.h"

namespace brenloch {
namespace {

bool IsBase64Character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_DecodeBlock skips white space and accepts misplaced padding, so the text is checked first.
void RequireCanonicalForm(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw std::invalid_argument("Base64 text length is not a multiple of 4");
    }
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    for (std::size_t i = 0; i + padding < text.size(); ++i) {
        if (!IsBase64Character(text[i])) {
            throw std::invalid_argument("text is not Base64");
        }
    }
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), OpenSslBytes(bytes),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    RequireCanonicalForm(text);
    std::string bytes(3 * text.size() / 4, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), OpenSslBytes(text),
                                        static_cast<int>(text.size()));
    if (written < 0) {
        throw std::invalid_argument("text is not Base64");
    }
    // EVP_DecodeBlock counts the padding as decoded zero bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace brenloch
