/*
 * Exposes the checker's configuration as scene fields and runs each check on a new CodeChecker
 * filled from them, so a changed field counts from the next check.
 */
#include "src/coding/checker/scene/CodeCheckerComponent.h"

#include "platform/core/reflect/FieldCodec.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/coding/checker/scene/ObjectEntryFields.h"

namespace brenloch {

void CodeCheckerComponent::Reflect(engine::TypeBuilder<CodeCheckerComponent>& type) {
    type.Field("validators", &CodeCheckerComponent::validators)
        .Field("knownObjects", &CodeCheckerComponent::knownObjects)
        .Field("objects", &CodeCheckerComponent::objects)
        .Field("code", &CodeCheckerComponent::code)
        .Field("output", &CodeCheckerComponent::output);
}
ENGINE_REFLECTION(CodeCheckerComponent);

// Starts with the known objects of a default CodeChecker, so they are present before a scene sets
// the field.
CodeCheckerComponent::CodeCheckerComponent() : knownObjects(CodeChecker().knownObjects()) {}

ValidationResult CodeCheckerComponent::Check(bool evaluate) {
    CodeChecker checker;
    checker.SetValidators(validators);
    checker.SetKnownObjects(knownObjects);
    checker.SetObjects(objects);
    checker.SetCode(code);
    ValidationResult result = checker.Check(evaluate);
    // After a failed check the output still holds the last successful program.
    if (result.ok)
        output = result.output;
    return result;
}

}  // namespace brenloch
