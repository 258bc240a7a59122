#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace engine {

// Reads animator controller assets (see AnimatorController for the format). Every entry it cannot use
// is reported as an error naming the source and the entry, and left out.
class AnimatorControllerParser {
public:
    explicit AnimatorControllerParser(std::string source) : source_(std::move(source)) {}

    std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string name) const;

private:
    void ParseParameters(const nlohmann::json& list, AnimatorController& controller) const;
    std::optional<AnimatorControllerParameter> ParseParameter(const nlohmann::json& entry,
                                                              const std::string& where) const;
    std::optional<AnimatorControllerLayer> ParseLayer(const nlohmann::json& entry, const std::string& where,
                                                      const AnimatorController& controller) const;
    void ParseStates(const nlohmann::json& list, AnimatorControllerLayer& layer,
                     const std::string& where) const;
    std::optional<AnimatorState> ParseState(const nlohmann::json& entry, const std::string& layerName,
                                            const std::string& where) const;
    std::optional<AnimationEvent> ParseEvent(const nlohmann::json& entry, const std::string& where) const;
    void ParseTransitions(const nlohmann::json& list, AnimatorControllerLayer& layer,
                          const AnimatorController& controller, const std::string& where) const;
    // Adds the transition to its source state (or the any-state list); false when it cannot be used.
    bool ParseTransition(const nlohmann::json& entry, AnimatorControllerLayer& layer,
                         const AnimatorController& controller, const std::string& where) const;
    std::optional<AnimatorCondition> ParseCondition(const nlohmann::json& entry,
                                                    const AnimatorController& controller,
                                                    const std::string& where) const;
    // The index of the state named by the text at key; none (and an error) when there is no such state.
    std::optional<int> ReadStateName(const nlohmann::json& entry, const char* key,
                                     const AnimatorControllerLayer& layer, const std::string& where) const;

    // The "name" of an object entry; none (and an error) when the entry is no object or has no name.
    std::optional<std::string> ReadName(const nlohmann::json& entry, const std::string& where) const;
    // The text at key; none (and an error unless optional) when it is missing, not a text or empty.
    std::optional<std::string> ReadText(const nlohmann::json& entry, const char* key,
                                        const std::string& where, bool optional = false) const;
    // The number (float) or bool at key, or fallback when it is missing; none (and an error) when it has
    // another type.
    template <class T>
    std::optional<T> ReadValue(const nlohmann::json& entry, const char* key, T fallback,
                               const std::string& where) const;
    // The array at key (an empty one when it is missing and optional); nullptr (and an error) otherwise.
    const nlohmann::json* ReadArray(const nlohmann::json& entry, const char* key, const std::string& where,
                                    bool optional) const;
    void Report(const std::string& where, const std::string& problem) const;

    std::string source_;
};

}  // namespace engine
