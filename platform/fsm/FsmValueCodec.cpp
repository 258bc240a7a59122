/*
 * Converts a state-machine value to and from JSON by passing it to the FieldCodec of the type it
 * holds. Writing takes that type from the value itself, while reading must first create a value of
 * the wanted kind.
 */
#include "platform/fsm/FsmValueCodec.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/FieldCodec.h"

namespace engine {

std::optional<FsmValue> FsmValueCodec::Read(FsmKind kind, const nlohmann::json& json, FieldReader& reader) {
    // The default puts the right alternative in the variant, which is what lets visit choose the
    // codec; after a failed read it is dropped.
    FsmValue value = DefaultValueOf(kind);
    const bool read = std::visit(
        [&](auto& typed) { return FieldCodec<std::decay_t<decltype(typed)>>::Read(json, typed, reader); },
        value);
    if (!read)
        return std::nullopt;
    return value;
}

nlohmann::json FsmValueCodec::Write(const FsmValue& value, FieldWriter& writer) {
    return std::visit(
        [&](const auto& typed) { return FieldCodec<std::decay_t<decltype(typed)>>::Write(typed, writer); },
        value);
}

}  // namespace engine
