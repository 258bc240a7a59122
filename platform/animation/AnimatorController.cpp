/*
 * Holds a controller's parameters and layers and hands JSON text to the parser that fills them.
 * Load reads a file and Parse takes the text directly; both name the controller after the file
 * stem. The hash index stores positions in the parameter list, not pointers, so it stays correct
 * while the list grows at its end.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/AnimatorControllerParser.h"
#include "platform/core/app/Debug.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = InputFile::Read(file, InputFileLimit::kData);
    } catch (const AssetError& error) {
        Debug::LogError("Animator controller '" + file.string() + "': " + error.what());
        // An unreadable file still gives a controller, empty but named, so this path returns no
        // null pointer.
        return std::make_shared<AnimatorController>(file.stem().string());
    }
    return AnimatorControllerParser(file.string()).Parse(text, file.stem().string());
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json,
                                                              const std::string& source) {
    return AnimatorControllerParser(source).Parse(json, std::filesystem::path(source).stem().string());
}

void AnimatorController::ReserveParameters(std::size_t count) {
    parameters_.reserve(count);
    parameterByHash_.reserve(count);
}

void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    // The size before the push is the index the parameter is about to get, so the two lines cannot
    // be swapped.
    parameterByHash_.emplace(parameter.nameHash, parameters_.size());
    parameters_.push_back(std::move(parameter));
}

void AnimatorController::AddLayer(AnimatorControllerLayer layer) {
    layers_.push_back(std::move(layer));
}

const AnimatorControllerParameter* AnimatorController::FindParameter(int nameHash) const {
    const auto found = parameterByHash_.find(nameHash);
    return found != parameterByHash_.end() ? &parameters_[found->second] : nullptr;
}

}  // namespace engine
