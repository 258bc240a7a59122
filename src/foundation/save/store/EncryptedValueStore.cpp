/*
 * Encrypts texts into the player preferences and reads them back. Saving checks the nesting depth,
 * then encrypts and encodes in one streaming pass before the preferences are touched. Loading
 * reverses the path and turns a failure to decode or decrypt into an absent value, while a text
 * that decrypts but cannot be parsed is moved to another key by SetAsideUnreadable.
 */
#include "src/foundation/save/store/EncryptedValueStore.h"

#include <fmt/format.h>

#include <array>
#include <exception>
#include <stdexcept>

#include "platform/core/app/Debug.h"
#include "platform/core/app/LogExcerpt.h"
#include "platform/core/assets/JsonText.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/crypto/Base64.h"

namespace brenloch {

using engine::PlayerPrefs;

EncryptedValueStore::EncryptedValueStore(std::string key, std::string iv)
    : cipher_(std::move(key), std::move(iv)) {}

std::string EncryptedValueStore::Encrypt(std::string_view text) const {
    // Encrypted and encoded a piece at a time through a small buffer, so the cipher text of a long value
    // is never held whole. Every piece but the last is whole cipher blocks and whole Base64 groups.
    constexpr std::size_t kPieceSize = 3 * 1024;
    // Base64 turns 3 bytes into 4 characters, so a piece that is not a multiple of 3 would put
    // padding in the middle of the output. 3072 bytes are 192 AES blocks and become exactly 4096
    // characters.
    static_assert(kPieceSize % AesCipher::kBlockSize == 0 && kPieceSize % 3 == 0);
    std::array<char, kPieceSize + AesCipher::kBlockSize> piece;
    // Sized in full beforehand because EncodeTo writes through a raw pointer. A 20-byte text pads
    // to 32 cipher bytes and takes 44 characters.
    std::string base64(Base64::EncodedSize(AesCipher::EncryptedSize(text.size())), '\0');
    char* out = base64.data();
    AesCipher::Pass encryption(cipher_, true);
    for (; text.size() > kPieceSize; text.remove_prefix(kPieceSize)) {
        const std::size_t written = encryption.Update(text.substr(0, kPieceSize), piece.data());
        out = Base64::EncodeTo({piece.data(), written}, out);
    }
    // The rest is at most one full piece, and may be empty. Finish adds the padding block, which
    // is why the buffer has one block to spare: 3072 bytes of text end as 3088.
    std::size_t written = encryption.Update(text, piece.data());
    written += encryption.Finish(piece.data() + written);
    Base64::EncodeTo({piece.data(), written}, out);
    return base64;
}

std::string EncryptedValueStore::Decrypt(std::string_view base64) const {
    return cipher_.Decrypt(Base64::Decode(base64));
}

void EncryptedValueStore::StoreEncrypted(std::string_view key, std::string_view text) const {
    // Measures the depth from the text itself; Save skips this scan because the JSON writer has
    // already counted it.
    StoreEncrypted(key, text, engine::JsonText::NestingDepth(text));
}

void EncryptedValueStore::StoreEncrypted(std::string_view key, std::string_view text, int depth) const {
    // A depth equal to the limit is still stored.
    if (depth > engine::JsonText::kNestingLimit) {
        throw std::invalid_argument(
            fmt::format(fmt::runtime(kTooDeepText), key, depth, engine::JsonText::kNestingLimit));
    }
    PlayerPrefs::SetString(std::string(key), Encrypt(text));
}

std::optional<std::string> EncryptedValueStore::LoadDecrypted(std::string_view key) const {
    if (!PlayerPrefs::HasKey(std::string(key))) {
        return std::nullopt;
    }
    // Catches Base64 and cipher errors alike. The stored text stays under its key here, since only
    // Load sets values aside.
    try {
        return Decrypt(PlayerPrefs::GetString(std::string(key)));
    } catch (const std::exception&) {
        // A damaged value, or one written under another key, counts as absent.
        return std::nullopt;
    }
}

void EncryptedValueStore::SetAsideUnreadable(std::string_view key, std::string_view problem) const {
    const std::string stored(key);
    int number = 1;
    std::string aside;
    // Numbers start at 1 and taken ones are passed over, so earlier damaged texts are not
    // overwritten.
    do {
        aside = stored + std::string(kDamagedSuffix) + std::to_string(number++);
    } while (PlayerPrefs::HasKey(aside));
    // Copied before the original is deleted, so the text is under at least one key at each step.
    PlayerPrefs::SetString(aside, PlayerPrefs::GetString(stored));
    PlayerPrefs::DeleteKey(stored);
    engine::Debug::LogWarning(fmt::format(
        "The save store cannot read the value of '{}' ({}); it counts as absent, and its stored text was "
        "kept under '{}'",
        stored, engine::LogExcerpt::Of(problem), aside));
}

}  // namespace brenloch
