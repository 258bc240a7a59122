/*
 * Prints a Markdown page from the type registry: components first, then state-machine actions,
 * then the record types their fields hold. Default values come from real instances, a component on
 * an inactive game object or an action after Reset, whose fields are written to JSON and turned
 * into text. WriteFields prints a table and passes its fields to NoteRecord, which collects record
 * types in records_. The records section therefore has to come last, and it can still grow while
 * it is being written.
 */
#include "apps/componentdoc/ComponentReference.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <utility>

#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/FieldInfo.h"
#include "platform/core/reflect/FieldWriter.h"
#include "platform/core/reflect/TypeInfo.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {
namespace {

constexpr std::string_view kIntroduction =
    "# Components and state-machine actions\n"
    "\n"
    "Every component and state-machine action a scene can name, with the fields a scene sets (their kind,\n"
    "the value a new one has, an enum's values) and the methods an event can call by name; then the\n"
    "records those fields hold. A field marked **required** has no usable default: until a scene sets it,\n"
    "the component logs that it needs it and does nothing else. \"Needs\" names the components a type\n"
    "cannot act without, and where they go: on its own object, on an object above it, or anywhere in the\n"
    "scene. This page is written by the `componentdoc` program from the type registry\n"
    "(`build/debug/bin/componentdoc > docs/components.md`); a test fails while it is out of date.\n";
// Shown for a default that cannot be read without a scene around the component.
constexpr std::string_view kNoDefault = "(set by the scene)";

// A table cell's text: a pipe would end the cell.
std::string Cell(std::string text) {
    // The search goes on two characters later, behind the backslash and the pipe just written:
    // "a|b" becomes "a\|b". One character later it would find the same pipe again and never end.
    for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 2))
        text.replace(at, 1, "\\|");
    return text;
}

std::string Code(const std::string& text) {
    return "`" + text + "`";
}

// Text without the spaces at its ends.
std::string Trimmed(std::string_view text) {
    // Text of nothing but spaces has no first character to keep and gives an empty string. For "
    // int " first is 2 and last 4, so three characters are kept.
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

// Kinds whose code names mean nothing to an author, in the scene file's words.
constexpr std::pair<std::string_view, std::string_view> kAuthorsWords[] = {
    {"FsmOwnerDefault", "owner target (`\"owner\"` or a game object setting)"},
    {"FsmArray", "array setting"},
    {"FsmEvent", "machine event name"},
    {"InputActionProperty", "input action"},
    {"AssetReference", "content key"},
    {"LayerMask", "layer mask"},
    {"AnimationCurve", "curve"},
};

// A kind as the page names it: an action's setting (FsmVar<T>) as "T setting", a reference (Ref<T>) as
// "reference to T", a free JSON value as such, the standard string as text.
std::string Named(std::string_view kind) {
    constexpr std::string_view kSetting = "FsmVar<";
    constexpr std::string_view kReference = "Ref<";
    constexpr std::string_view kList = "list of ";
    constexpr std::string_view kEvent = "event (";
    // Kept in a local because the views passed to the nested calls point into it.
    const std::string trimmed = Trimmed(kind);
    // Compares the whole kind, so a wrapped one such as "FsmVar<LayerMask>" is unwrapped below
    // first and then found here, giving "layer mask setting".
    for (const auto& [code, words] : kAuthorsWords) {
        if (trimmed == code)
            return std::string(words);
    }
    // Matched by its start alone, as the template's arguments follow.
    if (trimmed.starts_with("basic_json<"))
        return "JSON value";
    // The wrappers nest, so the inner part is named by the same rules: "list of Ref<GameObject>"
    // becomes "list of reference to GameObject".
    if (trimmed.starts_with(kList))
        return std::string(kList) + Named(std::string_view(trimmed).substr(kList.size()));
    // Drops the prefix and the closing parenthesis: "event (string)" has 14 characters, 14 - 7 - 1
    // leaves the 6 of "string", and the result is "event (text)".
    if (trimmed.starts_with(kEvent) && trimmed.ends_with(')'))
        return std::string(kEvent) +
               Named(std::string_view(trimmed).substr(kEvent.size(), trimmed.size() - kEvent.size() - 1)) +
               ")";
    if (trimmed.starts_with(kSetting) && trimmed.ends_with('>'))
        return Named(
                   std::string_view(trimmed).substr(kSetting.size(), trimmed.size() - kSetting.size() - 1)) +
               " setting";
    if (trimmed.starts_with(kReference) && trimmed.ends_with('>'))
        return "reference to " + Named(std::string_view(trimmed).substr(
                                     kReference.size(), trimmed.size() - kReference.size() - 1));
    // A kind no rule knows appears under its own name, without outer spaces.
    return trimmed == "string" ? "text" : trimmed;
}

// The field's kind, with an enum's values.
std::string KindOf(const engine::FieldInfo& field) {
    std::string kind = field.kind != nullptr ? Named(field.kind()) : std::string("?");
    const std::vector<std::string> values =
        field.enumValues != nullptr ? field.enumValues() : std::vector<std::string>{};
    // A colon leads in the first value and commas the others, as in "Mode: `Off`, `On`"; a field
    // without values keeps the bare kind.
    for (std::size_t i = 0; i < values.size(); ++i)
        kind += (i == 0 ? ": " : ", ") + Code(values[i]);
    return kind;
}

// A value as a scene writes it, floats as short as they read back the same.
std::string Written(const nlohmann::json& value) {
    if (value.is_number_float()) {
        char digits[32];
        // Narrowed to float first: JSON holds a double, in which a float 0.1 reads
        // 0.10000000149011612. As a float its shortest form that reads back the same is "0.1".
        const auto end =
            std::to_chars(digits, digits + sizeof digits, static_cast<float>(value.get<double>())).ptr;
        std::string number(digits, end);
        // Whole numbers get ".0" so they still look like floats: "2" becomes "2.0". An exponent,
        // as in "1e+20", or "inf" and "nan" are left alone, caught by the letters e and n.
        return number.find_first_of(".en") == std::string::npos ? number + ".0" : number;
    }
    const bool isObject = value.is_object();
    if (!isObject && !value.is_array())
        return value.dump();
    std::string text;
    for (auto item = value.begin(); item != value.end(); ++item) {
        text += text.empty() ? "" : ", ";
        // key() is valid for objects but throws for array items, hence the test. Dumping the key
        // adds its quotes and escapes, so an object comes out as {"x": 1.0, "y": [2, 3]}.
        text += (isObject ? nlohmann::json(item.key()).dump() + ": " : "") + Written(*item);
    }
    return isObject ? "{" + text + "}" : "[" + text + "]";
}

// The values of `fields` written from `self`, one a field; a field whose value cannot be read off a
// component outside a scene shows kNoDefault.
std::vector<std::string> WrittenValues(const std::vector<const engine::FieldInfo*>& fields,
                                       const void* self) {
    engine::FieldWriter writer({});
    std::vector<std::string> values;
    for (const engine::FieldInfo* field : fields) {
        // Caught field by field, so one unreadable value doesn't lose the others and the result
        // keeps one entry per field, in order, as WriteFields needs.
        try {
            values.push_back(Code(Written(field->write(self, writer))));
        } catch (const std::exception&) {
            values.emplace_back(kNoDefault);
        }
    }
    return values;
}

}  // namespace

void ComponentReference::Write(std::ostream& out) {
    out << kIntroduction << "\n## Components\n";
    for (const engine::TypeInfo* type : engine::TypeRegistry::Registered()) {
        if (type->IsCreatableComponent())
            WriteComponent(out, *type);
    }
    out << "\n## State-machine actions\n\nA setting is a value of its kind or a machine variable, "
           "`{\"variable\": name}`.\n";
    // Pointers are sorted in place of the entries, which stay untouched in the registry. They are
    // used after this loop, so All() must hand out entries that outlast it.
    std::vector<const engine::FsmActionRegistry::Entry*> actions;
    for (const engine::FsmActionRegistry::Entry& entry : engine::FsmActionRegistry::All())
        actions.push_back(&entry);
    std::sort(actions.begin(), actions.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
    for (const engine::FsmActionRegistry::Entry* entry : actions) {
        const std::unique_ptr<engine::FsmStateAction> action = entry->create();
        // Comes before the values are read, so the table shows what Reset leaves in the fields.
        action->Reset();
        WriteAction(out, *entry->type, entry->self(*action));
    }
    // Needs records_ as filled by the tables above.
    WriteRecords(out);
}

void ComponentReference::WriteComponent(std::ostream& out, const engine::TypeInfo& type) {
    out << "\n### " << Code(type.name()) << "\n";
    if (type.base() != nullptr)
        out << "\nBased on " << Code(type.base()->name()) << ".\n";
    WriteCompanions(out, type);
    // On an inactive game object the new component holds its first values and runs none of its code.
    const engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Defaults");
    holder->SetActive(false);
    const engine::Ref<engine::Component> component = holder->AddComponent(type);
    const std::vector<const engine::FieldInfo*> fields = type.Fields();
    // The field writers take an untyped pointer, which no later cast can adjust, so the Object
    // base is chosen here.
    WriteFields(out, fields, WrittenValues(fields, static_cast<const engine::Object*>(component.get())),
                &type);
    // The values are text by now, so the holder can go before the next component gets its own.
    engine::Object::DestroyImmediate(*holder);
    WriteMethods(out, type);
}

void ComponentReference::WriteAction(std::ostream& out, const engine::TypeInfo& type, const void* defaults) {
    out << "\n### " << Code(type.name()) << "\n";
    WriteCompanions(out, type);
    const std::vector<const engine::FieldInfo*> fields = type.Fields();
    WriteFields(out, fields, WrittenValues(fields, defaults), &type);
}

void ComponentReference::WriteRecords(std::ostream& out) {
    out << "\n## Records\n\nThe value of a record field is an object of the record's fields.\n";
    // Writing a record's table may add further records to the map, and their names can sort before
    // the current one. So the search restarts at the beginning after each record: if "Wave" brings
    // in "Enemy", "Enemy" is found next, where stepping the iterator on would miss it.
    std::set<std::string> written;
    // A record may hold records of its own: each is written once, in the order of the names.
    for (auto next = records_.begin(); next != records_.end();
         next = std::find_if(records_.begin(), records_.end(),
                             [&](const auto& record) { return !written.contains(record.first); })) {
        written.insert(next->first);
        const Record record = next->second;
        out << "\n### " << Code(next->first) << "\n";
        WriteFields(out, record.type->Fields(), record.defaults, nullptr);
    }
}

void ComponentReference::WriteFields(std::ostream& out, const std::vector<const engine::FieldInfo*>& fields,
                                     const std::vector<std::string>& defaults,
                                     const engine::TypeInfo* required) {
    // Avoids a table head without rows.
    if (fields.empty())
        return;
    out << "\n| Field | Kind | Default |\n|---|---|---|\n";
    // fields and defaults run in parallel, so the caller must pass one default for each field, in
    // the same order.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const engine::FieldInfo& field = *fields[i];
        out << "| " << Code(field.name)
            << (required != nullptr && required->Requires(field.name) ? " **required**" : "") << " | "
            << Cell(KindOf(field)) << " | " << Cell(defaults[i]) << " |\n";
        // Printing a table is also what finds the records; a field that isn't printed brings none
        // in.
        NoteRecord(field);
    }
}

void ComponentReference::WriteCompanions(std::ostream& out, const engine::TypeInfo& type) {
    // Indexed by the companion's place, so the order must follow that enum's values, and a new
    // place needs its text here.
    static constexpr std::string_view kPlaces[] = {"on its object", "on an object above it", "in the scene"};
    const std::vector<engine::Companion> companions = type.Companions();
    if (companions.empty())
        return;
    out << "\nNeeds ";
    for (std::size_t i = 0; i < companions.size(); ++i) {
        // The first entry is tested first, so a lone companion, which is also the last, gets no "
        // and ". Three are joined as "a, b and c".
        out << (i == 0                       ? ""
                : i + 1 == companions.size() ? " and "
                                             : ", ")
            << "a " << Code(companions[i].type) << " "
            << kPlaces[static_cast<std::size_t>(companions[i].place)];
    }
    out << ".\n";
}

void ComponentReference::NoteRecord(const engine::FieldInfo& field) {
    const engine::TypeInfo* type = field.record != nullptr ? field.record() : nullptr;
    // A type already noted is left as it is, so the first field that holds it settles the defaults
    // shown. This also ends the chain for a record that holds its own type: it is in the map
    // before its table is written.
    if (type == nullptr || records_.contains(type->name()))
        return;
    engine::FieldWriter writer({});
    const nlohmann::json values = field.recordDefault(writer);
    Record record{type, {}};
    for (const engine::FieldInfo* member : type->Fields()) {
        // Looked up by name but stored in the order of Fields(), as WriteFields expects. A member
        // the default doesn't contain gets kNoDefault, so the list stays as long as the fields.
        const auto value = values.find(member->name);
        record.defaults.push_back(value != values.end() ? Code(Written(*value)) : std::string(kNoDefault));
    }
    records_.emplace(type->name(), std::move(record));
}

void ComponentReference::WriteMethods(std::ostream& out, const engine::TypeInfo& type) {
    std::set<std::string> seen;
    std::string list;
    // Goes from the type up through its bases, and the first method of a name wins. If both a type
    // and its base declare "Play", the type's own parameters are shown; an overload after the
    // first is left out too.
    for (const engine::TypeInfo* declaring = &type; declaring != nullptr; declaring = declaring->base()) {
        for (const engine::MethodInfo& method : declaring->DeclaredMethods()) {
            if (seen.insert(method.name).second)
                list += (list.empty() ? "" : ", ") + Code(method.name + method.parameters.ToString());
        }
    }
    if (!list.empty())
        out << "\nMethods an event can call: " << list << ".\n";
}

}  // namespace brenloch
