/*
 * Turns authored JSON into an input action field and hands out the action it stands for. A string
 * goes through InputActionReference, first as a real lookup and then as an unresolved reference,
 * while an object is parsed into an action the property holds itself. Callers then use action() or
 * RequireAction(), which hide which of the two pointers is set.
 */
#include "platform/input/actions/InputActionProperty.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/NullReferenceError.h"
#include "platform/input/actions/InputActionParser.h"

namespace engine {

InputActionProperty::InputActionProperty(std::shared_ptr<InputActionReference> reference)
    : reference_(std::move(reference)) {}

InputActionProperty::InputActionProperty(std::shared_ptr<InputAction> embedded)
    : embedded_(std::move(embedded)) {}

InputActionProperty InputActionProperty::FromJson(const nlohmann::json& json,
                                                  const std::shared_ptr<InputActionAsset>& asset,
                                                  const std::string& source) {
    if (const auto* path = json.get_ptr<const std::string*>()) {
        auto reference = InputActionReference::Create(asset, *path);
        // Create also gives null for a null asset; Unresolved is skipped then, and the property
        // ends up empty.
        if (reference == nullptr && asset != nullptr)
            reference = InputActionReference::Unresolved(asset, *path);
        return reference ? InputActionProperty(std::move(reference)) : InputActionProperty();
    }
    if (json.is_object()) {
        auto action = InputActionParser(source).ParseAction(json, "embedded action");
        return action ? InputActionProperty(std::shared_ptr<InputAction>(std::move(action)))
                      : InputActionProperty();
    }
    Debug::LogError("Input actions " + source +
                    ": an action field must be an action path or an action object");
    return {};
}

InputAction* InputActionProperty::action() const {
    // A reference wins over an embedded action; with neither set, get() on the empty shared_ptr
    // gives null.
    return reference_ ? &reference_->action() : embedded_.get();
}

InputAction& InputActionProperty::RequireAction() const {
    InputAction* found = action();
    if (found == nullptr)
        throw NullReferenceError("the input action field is empty");
    return *found;
}

}  // namespace engine
