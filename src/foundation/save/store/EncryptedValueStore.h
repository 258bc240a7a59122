#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/foundation/save/crypto/AesCipher.h"
#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// Values in the player preferences as encrypted JSON: JSON, then AES-CBC with the installation's key and
// IV, then Base64.
class EncryptedValueStore {
public:
    EncryptedValueStore(std::string key, std::string iv);

    template <class T>
    void Save(std::string_view key, const T& value) const {
        // One buffer serves every save, so writing the often-saved resource list allocates little.
        thread_local std::string json;
        json.clear();
        AppendJsonText(json, value);
        StoreEncrypted(key, json);
    }
    // The default when the key is absent or its text does not decrypt; throws when the decrypted text does
    // not parse as T.
    template <class T>
    T Load(std::string_view key, T defaultValue) const {
        const std::optional<std::string> text = LoadDecrypted(key);
        return text ? ParseJson<T>(*text) : std::move(defaultValue);
    }
    // A stored null or nothing usable gives an empty list.
    template <class T>
    std::vector<T> LoadList(std::string_view key) const {
        return Load<std::optional<std::vector<T>>>(key, std::nullopt).value_or(std::vector<T>{});
    }

    std::string Encrypt(std::string_view text) const;
    // Throws on text that is not Base64, a wrong length or a padding error.
    std::string Decrypt(std::string_view base64) const;
    void StoreEncrypted(std::string_view key, std::string_view text) const;
    // The decrypted text under the key; none when it is absent or does not decrypt.
    std::optional<std::string> LoadDecrypted(std::string_view key) const;

private:
    AesCipher cipher_;
};

}  // namespace brenloch
