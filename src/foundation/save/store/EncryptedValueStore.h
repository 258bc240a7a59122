#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/foundation/save/crypto/AesCipher.h"
#include "src/foundation/save/records/JsonRecord.h"
#include "src/foundation/save/records/JsonTextWriter.h"

namespace brenloch {

// Values in the player preferences as encrypted JSON: JSON, then AES-CBC with the installation's key and
// IV, then Base64.
class EncryptedValueStore {
public:
    EncryptedValueStore(std::string key, std::string iv);

    // Throws std::invalid_argument, storing nothing, for a value that Load would refuse: one nested deeper
    // than the JSON reader takes. The value stored before stays as it was.
    template <class T>
    void Save(std::string_view key, const T& value) const {
        // One buffer serves every save, so writing the often-saved resource list allocates little.
        thread_local std::string json;
        json.clear();
        const int depth = AppendJsonText(json, value);
        StoreEncrypted(key, json, depth);
    }
    // The default when the key is absent or its text does not decrypt or does not read as T. A text that
    // decrypts but does not read (not JSON, invalid UTF-8, members of another type) is set aside with one
    // warning (see SetAsideUnreadable), so the game goes on with the default and the text is not lost.
    template <class T>
    T Load(std::string_view key, T defaultValue) const {
        const std::optional<std::string> text = LoadDecrypted(key);
        if (!text) {
            return defaultValue;
        }
        try {
            return ParseJson<T>(*text);
        } catch (const Json::exception& unreadable) {
            SetAsideUnreadable(key, unreadable.what());
        } catch (const std::logic_error& unreadable) {
            SetAsideUnreadable(key, unreadable.what());
        }
        return defaultValue;
    }
    // A stored null or nothing usable gives an empty list.
    template <class T>
    std::vector<T> LoadList(std::string_view key) const {
        return Load<std::optional<std::vector<T>>>(key, std::nullopt).value_or(std::vector<T>{});
    }

    std::string Encrypt(std::string_view text) const;
    // Throws on text that is not Base64, a wrong length or a padding error.
    std::string Decrypt(std::string_view base64) const;
    // Throws std::invalid_argument, storing nothing, for a text nested deeper than Load reads back.
    void StoreEncrypted(std::string_view key, std::string_view text) const;
    // The decrypted text under the key; none when it is absent or does not decrypt.
    std::optional<std::string> LoadDecrypted(std::string_view key) const;
    // Moves the stored text under the key, as it is, to the first free key "<key>.damaged-N" and logs a
    // warning naming both keys and the problem. The key is then absent: later loads give the default without
    // a warning, and a later save of the key does not overwrite the damaged text.
    void SetAsideUnreadable(std::string_view key, std::string_view problem) const;

    static constexpr std::string_view kDamagedSuffix = ".damaged-";

    // The refusal of a value too deep to read back: its key, its depth and the reader's limit.
    static constexpr std::string_view kTooDeepText =
        "The save store did not store '{}': its JSON text is nested {} levels deep, and stored texts are "
        "read back to {} levels at most";

private:
    // StoreEncrypted for a text whose nesting depth is known, as the JSON writer gives it.
    void StoreEncrypted(std::string_view key, std::string_view text, int nestingDepth) const;

    AesCipher cipher_;
};

}  // namespace brenloch
