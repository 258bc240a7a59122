#pragma once

#include <string>
#include <string_view>

#include "platform/content/AssetReference.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// One thing for a content loader to load, edited in scenes: a scene of the content system by
// reference, or else a scene of the build by path, with the status text shown while it loads.
class ContentRequest {
public:
    static constexpr std::string_view kDescriptionPrefix = "content key ";
    static constexpr std::string_view kNoSourceText = "(no scene)";

    ContentRequest() = default;
    ContentRequest(engine::AssetReference reference, std::string address, std::string label)
        : reference_(std::move(reference)), address_(std::move(address)), label_(std::move(label)) {}

    ENGINE_REFLECTED(ContentRequest);

    const engine::AssetReference& reference() const { return reference_; }
    const std::string& address() const { return address_; }
    const std::string& label() const { return label_; }

    bool IsReferenceValid() const { return reference_.RuntimeKeyIsValid(); }
    std::string ReferenceKey() const { return reference_.RuntimeKey(); }
    bool HasAddress() const { return !address_.empty(); }
    // What the request names, for messages: the reference's key, else the address, else a placeholder.
    std::string Describe() const;

private:
    engine::AssetReference reference_;
    std::string address_;
    std::string label_;
};

}  // namespace brenloch
