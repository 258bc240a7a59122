/*
 * Registers the request's fields with the engine's reflection and builds its text for messages,
 * checking the reference before the address as ContentLoadingService does.
 */
#include "src/foundation/loading/services/ContentRequest.h"

#include "platform/content/AssetReferenceField.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void ContentRequest::Reflect(engine::TypeBuilder<ContentRequest>& type) {
    type.Field("reference", &ContentRequest::reference_)
        .Field("address", &ContentRequest::address_)
        .Field("label", &ContentRequest::label_);
}
ENGINE_REFLECTION(ContentRequest);

std::string ContentRequest::Describe() const {
    // A valid reference with key "k" gives "content key k", even when an address is set.
    if (IsReferenceValid())
        return std::string(kDescriptionPrefix) + ReferenceKey();
    return HasAddress() ? address_ : std::string(kNoSourceText);
}

}  // namespace brenloch
