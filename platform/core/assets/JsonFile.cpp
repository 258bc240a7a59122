/*
 * Reads and parses a JSON file, turning JsonTextError into AssetError so that callers catch one
 * type whether reading or parsing failed.
 */
#include "platform/core/assets/JsonFile.h"

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"

namespace engine {

nlohmann::json JsonFile::Read(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    const std::string text = InputFile::Read(file, maxBytes);
    try {
        return JsonText::Parse(text, file.string());
    } catch (const JsonTextError& error) {
        throw AssetError(error.what());
    }
}

}  // namespace engine
