#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// One effect of a volume profile: its type name, whether it is on, and its float parameters by name.
class VolumeComponent {
public:
    VolumeComponent() = default;
    explicit VolumeComponent(std::string typeName) : type_(std::move(typeName)) {}

    const std::string& type() const { return type_; }

    bool active = true;

    bool HasParameter(std::string_view name) const;
    // A parameter that is not there reads as 0.
    float GetFloat(std::string_view name) const;
    // Adds the parameter when it is not there yet.
    void SetFloat(std::string_view name, float value);

private:
    std::string type_;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace engine
