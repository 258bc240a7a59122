#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class TypeInfo;
struct FieldInfo;
}  // namespace engine

namespace brenloch {

// The level authors' reference page (docs/components.md), read off the type registry: every component
// and state-machine action a scene can name, each field with its kind, default and enum values, the
// methods an event can call by name, and the records those fields hold.
class ComponentReference {
public:
    // Writes the page for the types registered so far.
    void Write(std::ostream& out);

private:
    void WriteComponent(std::ostream& out, const engine::TypeInfo& type);
    void WriteAction(std::ostream& out, const engine::TypeInfo& type, const void* defaults);
    void WriteRecords(std::ostream& out);
    // `required` is the type whose required fields the table marks; none for a record.
    void WriteFields(std::ostream& out, const std::vector<const engine::FieldInfo*>& fields,
                     const std::vector<std::string>& defaults, const engine::TypeInfo* required);
    // Keeps the record type a field holds, if any, for the records section.
    void NoteRecord(const engine::FieldInfo& field);
    static void WriteCompanions(std::ostream& out, const engine::TypeInfo& type);
    static void WriteMethods(std::ostream& out, const engine::TypeInfo& type);

    struct Record {
        const engine::TypeInfo* type;
        // The values of a new record, one a field of the type's.
        std::vector<std::string> defaults;
    };
    // The records the fields written so far hold, by name.
    std::map<std::string, Record> records_;
};

}  // namespace brenloch
