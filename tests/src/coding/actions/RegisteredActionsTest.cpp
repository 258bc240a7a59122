/*
 * Holds machine data and code to the same names. A table pairs action names with the settings each
 * one accepts; the test registers the types once, finds each row's action in the registry, and
 * compares the fields reflected for its type with the listed settings. The comparison starts from
 * the table, so an action gets this check only once it has a row there. Renaming, adding or
 * removing a setting in an action's class therefore needs the matching change in its row, and in
 * machine data that uses the name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/reflect/TypeInfo.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "src/coding/CodingTypes.h"

namespace {

// One row of the table: the name an action is looked up by, and the names of its fields. The order
// of the settings carries no meaning, since they are looked up one at a time, but a name must not
// be listed twice in a row: the repeat would make up the count for a field that was left out.
struct Registered {
    const char* name;
    std::vector<std::string> settings;
};

// The actions machine data can name for reading the program, arrays, the hierarchy, slot rows and
// objects, each with the settings a machine file writes.
const Registered kActions[] = {
    {"FindNamedObjectsAction", {"target", "objects", "names", "allFound", "missing"}},
    {"IndentLevelSearchAction", {"line", "levels", "found", "notFound", "indent", "nextIndent", "index"}},
    {"LineIdentifiersAction", {"text", "lineIndex", "ignoreCase", "identifiers", "numbers"}},
    {"LineKeywordAction", {"target", "keywords", "store", "lineIndex", "notFound"}},
    {"LineMatchListsAction", {"target", "lineIndex", "words", "numbers"}},
    {"NumberedLinesAction", {"field", "numbers", "texts"}},
    {"NumbersAndWordsAction", {"field", "numbers", "words"}},
    {"ParseFloatAction", {"text", "result", "log", "parsed"}},
    {"RemoveBaseNameAction", {"name", "list"}},
    {"AllObjectsActiveAction", {"objects", "allActive", "notAll", "everyFrame"}},
    {"AppendFsmStringToArrayAction", {"target", "fsmName", "variableName", "texts"}},
    {"CompareArraysAsSetsAction", {"first", "second", "ignoreCase", "equal", "different"}},
    {"CountInactiveAction", {"objects", "count"}},
    {"DestroyArrayObjectsAction", {"objects", "destroy"}},
    {"FindFirstByNamesAction", {"names", "objects", "result", "found", "notFound"}},
    {"FindObjectByFsmVariableAction",
     {"objects", "fsmName", "variableName", "compare", "store", "everyFrame"}},
    {"IndexOfObjectAction", {"objects", "object", "index", "everyFrame"}},
    {"ObjectsBetweenSiblingsAction", {"objects", "low", "high", "result"}},
    {"SendEventByTextAction", {"value", "texts", "notFound", "caseSensitive"}},
    {"SendEventIfListedAction", {"value", "texts", "everyFrame"}},
    {"SendEventNamedByValueAction", {"value", "texts"}},
    {"SetArrayActiveAction", {"objects", "active"}},
    {"TakeFirstIntAction", {"numbers", "first", "reset", "empty"}},
    {"TextInArrayEventAction", {"value", "texts", "found", "notFound", "caseSensitive"}},
    {"ValueInArrayEventAction", {"value", "texts", "notFound", "found"}},
    {"ActiveChildrenAction", {"target", "objects", "everyFrame"}},
    {"ActiveStateEventAction", {"target", "active", "inactive"}},
    {"AllChildrenAction", {"target", "objects"}},
    {"BoxColliderSizeAction", {"target", "size"}},
    {"EnableComponentByNameAction", {"target", "componentName", "enable", "everyFrame"}},
    {"FindChildByNameAction", {"target", "childName", "store", "everyFrame"}},
    {"FindParentWithComponentAction", {"target", "typeName", "store", "found", "notFound"}},
    {"FindTaggedObjectsAction", {"tag", "objects"}},
    {"GatherObjectsAction", {"root", "tag", "objects", "everyFrame"}},
    {"GetOwnerObjectAction", {"target", "store"}},
    {"LaterSiblingsWithTagAction", {"target", "tag", "objects"}},
    {"ParentObjectsAction", {"gameObjects", "parent", "worldPositionStays"}},
    {"ReparentTaggedDescendantsAction",
     {"source", "target", "tag", "includeInactive", "worldPositionStays", "allowRoot"}},
    {"SetAsLastSiblingAction", {"gameObject"}},
    {"SetSiblingIndexAction", {"gameObject", "index"}},
    {"SetTaggedChildrenActiveAction", {"target", "tag", "active", "everyFrame"}},
    {"SiblingIndexAction", {"target", "index"}},
    {"TaggedDescendantsAction", {"target", "tag", "objects"}},
    {"TaggedDescendantsBelowAction", {"target", "tag", "objects"}},
    {"ArrangeTaggedChildrenAction", {"container", "slots"}},
    {"CompactSlotsAction", {"slots", "slotFsmName", "itemVariable", "delay", "everyFrame"}},
    {"PullNextSlotChildAction", {"slots"}},
    {"SlotInsertAction",
     {"draggedItem", "slots", "slotFsmName", "itemVariable", "shiftItems", "resultIndex", "everyFrame",
      "fullEvent"}},
    {"SlotPlacementAction", {"slots", "item", "result"}},
    {"DeactivateObjectsAction", {"gameObjects", "everyFrame"}},
    {"EnableUiBehaviourAction", {"gameObject", "enable", "everyFrame"}},
    {"GameObjectRegistryAction", {"operation", "key", "gameObject", "notFoundEvent", "everyFrame"}},
    {"SetFsmBoolOnObjectsAction", {"gameObjects", "fsmName", "variableName", "value", "everyFrame"}},
    {"SetFsmStringArrayAction", {"gameObject", "fsmName", "variableName", "source"}},
    {"SetGraphicColorOnObjectsAction", {"gameObjects", "color", "overrideAlpha", "alpha", "everyFrame"}},
    {"SetImageRaycastViaFsmAction", {"gameObjects", "fsmName", "variableName", "raycastTarget"}},
    {"SetImageSpriteAction", {"gameObject", "sprite"}},
    {"SetObjectsActiveAction", {"gameObjects", "active", "onlyIfDifferent"}},
    {"ParticleControlAction", {"gameObject", "play", "clear", "everyFrame"}},
    {"SpawnGrowAction",
     {"prefabName", "folder", "parent", "position", "worldPosition", "storeObject", "duration", "curve",
      "renameToPrefab"}},
    {"GetDropdownSelectionAction",
     {"gameObject", "index", "text", "fixRightToLeft", "fixMethod", "everyFrame"}},
    {"SetTextByTypeNameAction", {"gameObject", "text", "everyFrame"}},
};

TEST(RegisteredActions, EveryActionIsKnownByNameWithItsSettings) {
    // Registration comes first because the lookups below read the registry; without it the result
    // would depend on whether something else had registered the types earlier.
    brenloch::RegisterCodingTypes();
    for (const Registered& action : kActions) {
        const engine::FsmActionRegistry::Entry* entry = engine::FsmActionRegistry::Find(action.name);
        // Ends the whole test at the first unknown name, because the lines below read through
        // entry. The later checks only record a failure and go on, so one run can report several
        // wrong settings.
        ASSERT_NE(entry, nullptr) << action.name;
        // The count catches a field that the row doesn't list, which the lookups below can't see.
        // ParseFloatAction lists four settings: a fifth field in its type fails here, while a
        // renamed one keeps the count at four and fails in the lookup of the old name.
        EXPECT_EQ(entry->type->Fields().size(), action.settings.size()) << action.name;
        for (const std::string& setting : action.settings)
            EXPECT_NE(entry->type->FindField(setting), nullptr) << action.name << "." << setting;
    }
}

}  // namespace
