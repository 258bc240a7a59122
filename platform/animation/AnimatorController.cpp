#include "platform/animation/AnimatorController.h"

#include <fstream>
#include <sstream>

#include "platform/animation/AnimatorControllerParser.h"
#include "platform/core/app/Debug.h"

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Debug::LogError("Animator controller '" + file.string() + "': the file cannot be read.");
        return std::make_shared<AnimatorController>(file.stem().string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return AnimatorControllerParser(file.string()).Parse(text.str(), file.stem().string());
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json,
                                                              const std::string& source) {
    return AnimatorControllerParser(source).Parse(json, std::filesystem::path(source).stem().string());
}

void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    parameters_.push_back(std::move(parameter));
}

void AnimatorController::AddLayer(AnimatorControllerLayer layer) {
    layers_.push_back(std::move(layer));
}

const AnimatorControllerParameter* AnimatorController::FindParameter(int nameHash) const {
    for (const auto& parameter : parameters_) {
        if (parameter.nameHash == nameHash)
            return &parameter;
    }
    return nullptr;
}

}  // namespace engine
