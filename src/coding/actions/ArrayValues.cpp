/*
 * Converts between loosely typed FsmValue elements and concrete C++ types. The reading side tests
 * which type an element holds and yields an empty result for a mismatch. The typed writers each
 * build a list of FsmValue and pass it to Write, the one place that changes an array.
 */
#include "src/coding/actions/ArrayValues.h"

#include "platform/core/object/GameObject.h"

namespace brenloch {

engine::Ref<engine::GameObject> ArrayValues::ObjectOf(const engine::FsmValue& value) {
    const auto* object = std::get_if<engine::Ref<engine::GameObject>>(&value);
    // The first test rejects elements of another type, the second a reference that compares equal
    // to null; both give an empty Ref.
    return object != nullptr && *object != nullptr ? *object : engine::Ref<engine::GameObject>();
}

std::optional<std::string> ArrayValues::TextOf(const engine::FsmValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<int> ArrayValues::IntOf(const engine::FsmValue& value) {
    const auto* number = std::get_if<int>(&value);
    return number != nullptr ? std::optional<int>(*number) : std::nullopt;
}

std::vector<engine::Ref<engine::GameObject>> ArrayValues::Objects(const engine::FsmArray& array) {
    std::vector<engine::Ref<engine::GameObject>> objects;
    // Skipped elements leave no gap, so positions in the result can differ from those in the
    // array.
    for (const engine::FsmValue& value : array.Values())
        if (engine::Ref<engine::GameObject> object = ObjectOf(value))
            objects.push_back(std::move(object));
    return objects;
}

void ArrayValues::Write(engine::FsmArray& array, std::vector<engine::FsmValue> values) {
    // Resizing comes first so that each index set below exists; writing two values to an array of
    // five leaves two elements.
    array.Resize(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        array.Set(static_cast<int>(i), std::move(values[i]));
    array.SaveChanges();
}

void ArrayValues::WriteTexts(engine::FsmArray& array, const std::vector<std::string>& texts) {
    // The iterator pair makes one FsmValue per string, leaving the caller's texts unchanged.
    Write(array, {texts.begin(), texts.end()});
}

void ArrayValues::WriteInts(engine::FsmArray& array, const std::vector<int>& numbers) {
    Write(array, {numbers.begin(), numbers.end()});
}

void ArrayValues::WriteObjects(engine::FsmArray& array,
                               const std::vector<engine::Ref<engine::GameObject>>& objects) {
    Write(array, {objects.begin(), objects.end()});
}

}  // namespace brenloch
