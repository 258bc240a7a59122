#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/actions/InputActionAsset.h"

namespace engine {

// Reads actions assets and inline action definitions (see InputActionAsset for the format). Every entry it
// cannot use is reported as an error naming the source and the entry, and left out.
class InputActionParser {
public:
    explicit InputActionParser(std::string source) : source_(std::move(source)) {}

    std::shared_ptr<InputActionAsset> ParseAsset(std::string_view json, std::string name) const;
    // One action object; null when it cannot be used. entry names it in errors.
    std::unique_ptr<InputAction> ParseAction(const nlohmann::json& json, const std::string& entry) const;

private:
    std::unique_ptr<InputActionMap> ParseMap(const nlohmann::json& json, std::size_t index) const;
    void ParseActions(const nlohmann::json& json, InputActionMap& map, const std::string& entry) const;
    std::optional<InputBinding> ParseBinding(const nlohmann::json& json, const std::string& entry) const;
    std::optional<InputBinding> ParseComposite(const nlohmann::json& json, const std::string& entry) const;
    bool ParseParts(const nlohmann::json& json, InputBinding& binding, const std::string& entry) const;
    std::optional<ControlPath> ParseControl(const nlohmann::json& json, const std::string& entry) const;
    // The text at key; none (and an error unless optional) when it is missing, not a text or empty.
    std::optional<std::string> ReadText(const nlohmann::json& json, const char* key, const std::string& entry,
                                        bool optional = false) const;
    void Report(const std::string& entry, const std::string& problem) const;

    std::string source_;
};

}  // namespace engine
