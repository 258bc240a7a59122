/*
 * Exposes a content request's fields to reflection and describes its source as text.
 */
#include "src/foundation/loading/ContentRequest.h"

namespace brenloch {

void ContentRequest::Reflect(engine::TypeBuilder<ContentRequest>& type) {
    type.Field("reference", &ContentRequest::reference_)
        .Field("address", &ContentRequest::address_)
        .Field("label", &ContentRequest::label_);
}

std::string ContentRequest::Describe() const {
    // A valid reference wins over an address; with neither, the fixed no-source text is returned.
    if (IsReferenceValid())
        return std::string(kDescriptionPrefix) + ReferenceKey();
    return HasAddress() ? address_ : std::string(kNoSourceText);
}

}  // namespace brenloch
