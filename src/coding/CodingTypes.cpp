/*
 * Ties string names to the C++ classes of the coding part, so that they can be looked up by name
 * in the engine's registries. RegisterCodingTypes is the way in; the helpers in the unnamed
 * namespace each cover one group and do nothing until it calls them. Line validators go through
 * RegisterScriptableObject, state machine actions through RegisterFsmAction, and the remaining
 * classes through RegisterType. No state is kept here, and a name has to be registered before
 * anything looks it up. A new class needs its include, a line in the fitting group and a matching
 * string.
 */
#include "src/coding/CodingTypes.h"

#include "platform/core/assets/ScriptableObject.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "src/coding/actions/CoroutineHost.h"
#include "src/coding/actions/arrays/AllObjectsActiveAction.h"
#include "src/coding/actions/arrays/AppendFsmStringToArrayAction.h"
#include "src/coding/actions/arrays/CompareArraysAsSetsAction.h"
#include "src/coding/actions/arrays/CountInactiveAction.h"
#include "src/coding/actions/arrays/DestroyArrayObjectsAction.h"
#include "src/coding/actions/arrays/FindFirstByNamesAction.h"
#include "src/coding/actions/arrays/FindObjectByFsmVariableAction.h"
#include "src/coding/actions/arrays/IndexOfObjectAction.h"
#include "src/coding/actions/arrays/ObjectsBetweenSiblingsAction.h"
#include "src/coding/actions/arrays/SendEventByTextAction.h"
#include "src/coding/actions/arrays/SendEventIfListedAction.h"
#include "src/coding/actions/arrays/SendEventNamedByValueAction.h"
#include "src/coding/actions/arrays/SetArrayActiveAction.h"
#include "src/coding/actions/arrays/TakeFirstIntAction.h"
#include "src/coding/actions/arrays/TextInArrayEventAction.h"
#include "src/coding/actions/arrays/ValueInArrayEventAction.h"
#include "src/coding/actions/commands/CodeCommandAction.h"
#include "src/coding/actions/commands/CodeStepAction.h"
#include "src/coding/actions/dropdowns/DropdownChangedEventAction.h"
#include "src/coding/actions/dropdowns/DropdownItemColorsAction.h"
#include "src/coding/actions/dropdowns/DropdownOptionMatchesNameAction.h"
#include "src/coding/actions/dropdowns/DropdownOptions.h"
#include "src/coding/actions/dropdowns/DropdownPairToArrayAction.h"
#include "src/coding/actions/dropdowns/DropdownTextToArrayAction.h"
#include "src/coding/actions/dropdowns/GetDropdownSelectionAction.h"
#include "src/coding/actions/editor/GetInputLineAction.h"
#include "src/coding/actions/editor/GetInputTextAction.h"
#include "src/coding/actions/editor/HighlightMatchesAction.h"
#include "src/coding/actions/editor/InsertBlockSnippetAction.h"
#include "src/coding/actions/editor/LineHighlightBarAction.h"
#include "src/coding/actions/editor/LineNumbersAction.h"
#include "src/coding/actions/editor/ReadCodeLineAction.h"
#include "src/coding/actions/editor/RunCodeCheckAction.h"
#include "src/coding/actions/editor/SplitInputLinesAction.h"
#include "src/coding/actions/hierarchy/ActiveChildrenAction.h"
#include "src/coding/actions/hierarchy/ActiveStateEventAction.h"
#include "src/coding/actions/hierarchy/AllChildrenAction.h"
#include "src/coding/actions/hierarchy/BoxColliderSizeAction.h"
#include "src/coding/actions/hierarchy/EnableComponentByNameAction.h"
#include "src/coding/actions/hierarchy/FindChildByNameAction.h"
#include "src/coding/actions/hierarchy/FindParentWithComponentAction.h"
#include "src/coding/actions/hierarchy/FindTaggedObjectsAction.h"
#include "src/coding/actions/hierarchy/GatherObjectsAction.h"
#include "src/coding/actions/hierarchy/GetOwnerObjectAction.h"
#include "src/coding/actions/hierarchy/LaterSiblingsWithTagAction.h"
#include "src/coding/actions/hierarchy/ParentObjectsAction.h"
#include "src/coding/actions/hierarchy/ReparentTaggedDescendantsAction.h"
#include "src/coding/actions/hierarchy/SetAsLastSiblingAction.h"
#include "src/coding/actions/hierarchy/SetSiblingIndexAction.h"
#include "src/coding/actions/hierarchy/SetTaggedChildrenActiveAction.h"
#include "src/coding/actions/hierarchy/SiblingIndexAction.h"
#include "src/coding/actions/hierarchy/TaggedDescendantsAction.h"
#include "src/coding/actions/hierarchy/TaggedDescendantsBelowAction.h"
#include "src/coding/actions/objects/DeactivateObjectsAction.h"
#include "src/coding/actions/objects/EnableUiBehaviourAction.h"
#include "src/coding/actions/objects/GameObjectRegistryAction.h"
#include "src/coding/actions/objects/ParticleControlAction.h"
#include "src/coding/actions/objects/SetFsmBoolOnObjectsAction.h"
#include "src/coding/actions/objects/SetFsmStringArrayAction.h"
#include "src/coding/actions/objects/SetGraphicColorOnObjectsAction.h"
#include "src/coding/actions/objects/SetImageRaycastViaFsmAction.h"
#include "src/coding/actions/objects/SetImageSpriteAction.h"
#include "src/coding/actions/objects/SetObjectsActiveAction.h"
#include "src/coding/actions/parsing/FindNamedObjectsAction.h"
#include "src/coding/actions/parsing/IndentLevelSearchAction.h"
#include "src/coding/actions/parsing/LineIdentifiersAction.h"
#include "src/coding/actions/parsing/LineKeywordAction.h"
#include "src/coding/actions/parsing/LineMatchListsAction.h"
#include "src/coding/actions/parsing/NumberedLinesAction.h"
#include "src/coding/actions/parsing/NumbersAndWordsAction.h"
#include "src/coding/actions/parsing/ParseFloatAction.h"
#include "src/coding/actions/parsing/RemoveBaseNameAction.h"
#include "src/coding/actions/pointer/DragOnPlaneAction.h"
#include "src/coding/actions/pointer/DragTaggedOnPlaneAction.h"
#include "src/coding/actions/pointer/FaceMousePointAction.h"
#include "src/coding/actions/pointer/PointerUiPickAction.h"
#include "src/coding/actions/pointer/RandomPointInSphereAction.h"
#include "src/coding/actions/pointer/RightViewCheckAction.h"
#include "src/coding/actions/pointer/RotateByMouseDragAction.h"
#include "src/coding/actions/pointer/SetCursorVisibleAction.h"
#include "src/coding/actions/pointer/ViewportVisibilityAction.h"
#include "src/coding/actions/slots/ArrangeTaggedChildrenAction.h"
#include "src/coding/actions/slots/CompactSlotsAction.h"
#include "src/coding/actions/slots/PullNextSlotChildAction.h"
#include "src/coding/actions/slots/SlotInsertAction.h"
#include "src/coding/actions/slots/SlotPlacementAction.h"
#include "src/coding/actions/spawning/FindWithTagAction.h"
#include "src/coding/actions/spawning/LoadResourceAction.h"
#include "src/coding/actions/spawning/SpawnAddressableAction.h"
#include "src/coding/actions/spawning/SpawnAndGrowAction.h"
#include "src/coding/actions/spawning/SpawnDropdownChoiceAction.h"
#include "src/coding/actions/spawning/SpawnGrowAction.h"
#include "src/coding/actions/spawning/SpawnResourceAction.h"
#include "src/coding/actions/spawning/SpawnResourcesByNamesAction.h"
#include "src/coding/actions/text/GetInputLineCountAction.h"
#include "src/coding/actions/text/InputFieldTextAction.h"
#include "src/coding/actions/text/SetRtlTextAction.h"
#include "src/coding/actions/text/SetTextByTypeNameAction.h"
#include "src/coding/actions/text/SetTmpTextAction.h"
#include "src/coding/actions/text/SetTmpTextLoggedAction.h"
#include "src/coding/actions/tweens/FadeCanvasGroupAction.h"
#include "src/coding/actions/tweens/FillImageAction.h"
#include "src/coding/actions/tweens/GrowObjectsAction.h"
#include "src/coding/actions/tweens/JumpToAction.h"
#include "src/coding/actions/tweens/KillImageTweensAction.h"
#include "src/coding/actions/tweens/KillTweensAction.h"
#include "src/coding/actions/tweens/ScaleObjectsAction.h"
#include "src/coding/actions/tweens/TweenMoveAction.h"
#include "src/coding/actions/tweens/TweenMoveYAction.h"
#include "src/coding/actions/tweens/TweenRotateAction.h"
#include "src/coding/actions/tweens/TweenScaleAction.h"
#include "src/coding/actions/typing/TypeCodeAction.h"
#include "src/coding/actions/typing/TypeLineAction.h"
#include "src/coding/actions/typing/TypeOnClickAction.h"
#include "src/coding/actions/typing/TypeRoutineAction.h"
#include "src/coding/actions/typing/TypeTextAction.h"
#include "src/coding/actions/vectors/LowerVectorAction.h"
#include "src/coding/actions/vectors/VerticalVectorAction.h"
#include "src/coding/checker/scene/CodeCheckerComponent.h"
#include "src/coding/checker/validators/ArgLineValidator.h"
#include "src/coding/checker/validators/BlockLineValidator.h"
#include "src/coding/checker/validators/CallLineValidator.h"
#include "src/coding/checker/validators/CountLineValidator.h"
#include "src/coding/checker/validators/ExprLineValidator.h"
#include "src/coding/checker/validators/TextLineValidator.h"
#include "src/coding/checker/validators/ValueLineValidator.h"
#include "src/coding/editor/AutoIndent.h"
#include "src/coding/editor/CodeBlockParser.h"
#include "src/coding/editor/CodeEditor.h"
#include "src/coding/editor/CodeEditorAccess.h"
#include "src/coding/editor/CurrentLineHighlight.h"
#include "src/coding/editor/DigitInputFilter.h"
#include "src/coding/editor/HeightFollower.h"
#include "src/coding/editor/LineNumberMarkers.h"
#include "src/coding/editor/MarkupRewriter.h"

namespace brenloch {

namespace {

// Validators use RegisterScriptableObject, which makes them known as asset types and not as scene
// components. A validator moved to another helper has to keep that call.
void RegisterLineValidators() {
    // No include above names a header for LineValidator itself, so its declaration arrives through
    // another include. Keep that in mind when trimming the validator includes.
    engine::RegisterScriptableObject<LineValidator>("LineValidator");
    engine::RegisterScriptableObject<ArgLineValidator>("ArgLineValidator");
    engine::RegisterScriptableObject<BlockLineValidator>("BlockLineValidator");
    engine::RegisterScriptableObject<CallLineValidator>("CallLineValidator");
    engine::RegisterScriptableObject<CountLineValidator>("CountLineValidator");
    engine::RegisterScriptableObject<ExprLineValidator>("ExprLineValidator");
    engine::RegisterScriptableObject<TextLineValidator>("TextLineValidator");
    engine::RegisterScriptableObject<ValueLineValidator>("ValueLineValidator");
}

// These classes come from the editor folder itself and are not state machine actions, hence
// RegisterType. The classes from actions/editor belong in RegisterEditorActions, although both
// groups serve the same editor.
void RegisterEditorComponents() {
    engine::RegisterType<CodeEditor>("CodeEditor");
    engine::RegisterType<AutoIndent>("AutoIndent");
    engine::RegisterType<CurrentLineHighlight>("CurrentLineHighlight");
    engine::RegisterType<CodeEditorAccess>("CodeEditorAccess");
    engine::RegisterType<CodeBlockParser>("CodeBlockParser");
    // Not to be confused with LineNumbersAction in the next helper: that is another class,
    // registered through another call, and renaming one leaves the other alone.
    engine::RegisterType<LineNumberMarkers>("LineNumberMarkers");
    engine::RegisterType<HeightFollower>("HeightFollower");
    engine::RegisterType<MarkupRewriter>("MarkupRewriter");
    engine::RegisterType<DigitInputFilter>("DigitInputFilter");
}

// Each line gives the class twice, as a template argument and as text, and the compiler checks
// only the first. If the line for GetInputTextAction carried the string "GetInputLineAction", it
// would still compile, and the name would be tied to the wrong class. After copying a line,
// compare both halves.
void RegisterEditorActions() {
    engine::RegisterFsmAction<RunCodeCheckAction>("RunCodeCheckAction");
    // The similarly named GetInputLineCountAction is registered with the text actions, because the
    // groups follow the folders of the headers and not the wording of the names.
    engine::RegisterFsmAction<GetInputLineAction>("GetInputLineAction");
    engine::RegisterFsmAction<GetInputTextAction>("GetInputTextAction");
    engine::RegisterFsmAction<HighlightMatchesAction>("HighlightMatchesAction");
    engine::RegisterFsmAction<InsertBlockSnippetAction>("InsertBlockSnippetAction");
    engine::RegisterFsmAction<LineHighlightBarAction>("LineHighlightBarAction");
    engine::RegisterFsmAction<LineNumbersAction>("LineNumbersAction");
    engine::RegisterFsmAction<ReadCodeLineAction>("ReadCodeLineAction");
    engine::RegisterFsmAction<SplitInputLinesAction>("SplitInputLinesAction");
}

// The strings are literals and are not derived from the classes. Renaming a class in C++ therefore
// leaves its registered name as it was, and whatever refers to that name still finds it. A rename
// tool that also edits strings would change the lookup name, so the two kinds of change should be
// made knowingly.
void RegisterParsingActions() {
    // The array group has its own lookup by name, FindFirstByNamesAction. The two are separate
    // classes and one cannot stand in for the other by changing only the string.
    engine::RegisterFsmAction<FindNamedObjectsAction>("FindNamedObjectsAction");
    engine::RegisterFsmAction<IndentLevelSearchAction>("IndentLevelSearchAction");
    engine::RegisterFsmAction<LineIdentifiersAction>("LineIdentifiersAction");
    engine::RegisterFsmAction<LineKeywordAction>("LineKeywordAction");
    engine::RegisterFsmAction<LineMatchListsAction>("LineMatchListsAction");
    engine::RegisterFsmAction<NumberedLinesAction>("NumberedLinesAction");
    engine::RegisterFsmAction<NumbersAndWordsAction>("NumbersAndWordsAction");
    engine::RegisterFsmAction<ParseFloatAction>("ParseFloatAction");
    engine::RegisterFsmAction<RemoveBaseNameAction>("RemoveBaseNameAction");
}

// The entries run in the same order as the actions/arrays includes, so the two lists can be
// compared side by side. Keep new entries in that order.
void RegisterArrayActions() {
    engine::RegisterFsmAction<AllObjectsActiveAction>("AllObjectsActiveAction");
    // Some actions with Array in their names are registered elsewhere: SetFsmStringArrayAction
    // with the object actions, DropdownTextToArrayAction and DropdownPairToArrayAction with the
    // dropdown actions.
    engine::RegisterFsmAction<AppendFsmStringToArrayAction>("AppendFsmStringToArrayAction");
    engine::RegisterFsmAction<CompareArraysAsSetsAction>("CompareArraysAsSetsAction");
    engine::RegisterFsmAction<CountInactiveAction>("CountInactiveAction");
    engine::RegisterFsmAction<DestroyArrayObjectsAction>("DestroyArrayObjectsAction");
    engine::RegisterFsmAction<FindFirstByNamesAction>("FindFirstByNamesAction");
    engine::RegisterFsmAction<FindObjectByFsmVariableAction>("FindObjectByFsmVariableAction");
    engine::RegisterFsmAction<IndexOfObjectAction>("IndexOfObjectAction");
    engine::RegisterFsmAction<ObjectsBetweenSiblingsAction>("ObjectsBetweenSiblingsAction");
    // Three neighbouring entries start with SendEvent and differ only in the rest of the name. A
    // swapped string among them would compile, so check these with care when editing.
    engine::RegisterFsmAction<SendEventByTextAction>("SendEventByTextAction");
    engine::RegisterFsmAction<SendEventIfListedAction>("SendEventIfListedAction");
    engine::RegisterFsmAction<SendEventNamedByValueAction>("SendEventNamedByValueAction");
    // SetObjectsActiveAction in the object group is a different class with a name of its own. Data
    // that names one does not reach the other.
    engine::RegisterFsmAction<SetArrayActiveAction>("SetArrayActiveAction");
    engine::RegisterFsmAction<TakeFirstIntAction>("TakeFirstIntAction");
    engine::RegisterFsmAction<TextInArrayEventAction>("TextInArrayEventAction");
    engine::RegisterFsmAction<ValueInArrayEventAction>("ValueInArrayEventAction");
}

// The longest of the groups, again in the order of its includes. Several names here share their
// opening words, so search for the full name, quotes included, when looking for an entry.
void RegisterHierarchyActions() {
    engine::RegisterFsmAction<ActiveChildrenAction>("ActiveChildrenAction");
    engine::RegisterFsmAction<ActiveStateEventAction>("ActiveStateEventAction");
    engine::RegisterFsmAction<AllChildrenAction>("AllChildrenAction");
    engine::RegisterFsmAction<BoxColliderSizeAction>("BoxColliderSizeAction");
    engine::RegisterFsmAction<EnableComponentByNameAction>("EnableComponentByNameAction");
    engine::RegisterFsmAction<FindChildByNameAction>("FindChildByNameAction");
    engine::RegisterFsmAction<FindParentWithComponentAction>("FindParentWithComponentAction");
    // FindWithTagAction is a separate class and is registered with the spawning actions, since its
    // header lies in that folder.
    engine::RegisterFsmAction<FindTaggedObjectsAction>("FindTaggedObjectsAction");
    engine::RegisterFsmAction<GatherObjectsAction>("GatherObjectsAction");
    engine::RegisterFsmAction<GetOwnerObjectAction>("GetOwnerObjectAction");
    engine::RegisterFsmAction<LaterSiblingsWithTagAction>("LaterSiblingsWithTagAction");
    engine::RegisterFsmAction<ParentObjectsAction>("ParentObjectsAction");
    engine::RegisterFsmAction<ReparentTaggedDescendantsAction>("ReparentTaggedDescendantsAction");
    engine::RegisterFsmAction<SetAsLastSiblingAction>("SetAsLastSiblingAction");
    engine::RegisterFsmAction<SetSiblingIndexAction>("SetSiblingIndexAction");
    engine::RegisterFsmAction<SetTaggedChildrenActiveAction>("SetTaggedChildrenActiveAction");
    engine::RegisterFsmAction<SiblingIndexAction>("SiblingIndexAction");
    // This name is also the beginning of the class name on the next line. A plain text replacement
    // of TaggedDescendants would hit both entries, and ReparentTaggedDescendantsAction above as
    // well.
    engine::RegisterFsmAction<TaggedDescendantsAction>("TaggedDescendantsAction");
    engine::RegisterFsmAction<TaggedDescendantsBelowAction>("TaggedDescendantsBelowAction");
}

// Each line is a complete call that uses no result of the line before it. Moving an entry within a
// helper or to another one leaves its pair of name and class unchanged, as long as the receiving
// helper is called by RegisterCodingTypes.
void RegisterSlotActions() {
    engine::RegisterFsmAction<ArrangeTaggedChildrenAction>("ArrangeTaggedChildrenAction");
    engine::RegisterFsmAction<CompactSlotsAction>("CompactSlotsAction");
    engine::RegisterFsmAction<PullNextSlotChildAction>("PullNextSlotChildAction");
    engine::RegisterFsmAction<SlotInsertAction>("SlotInsertAction");
    engine::RegisterFsmAction<SlotPlacementAction>("SlotPlacementAction");
}

// Holds the classes from actions/objects. The neighbouring groups also act on game objects, so go
// by the folder of the header when deciding where a new action belongs.
void RegisterObjectActions() {
    engine::RegisterFsmAction<DeactivateObjectsAction>("DeactivateObjectsAction");
    engine::RegisterFsmAction<EnableUiBehaviourAction>("EnableUiBehaviourAction");
    // This is an ordinary action entry like its neighbours, not one of the engine registries that
    // the calls in these helpers fill.
    engine::RegisterFsmAction<GameObjectRegistryAction>("GameObjectRegistryAction");
    engine::RegisterFsmAction<SetFsmBoolOnObjectsAction>("SetFsmBoolOnObjectsAction");
    engine::RegisterFsmAction<SetFsmStringArrayAction>("SetFsmStringArrayAction");
    engine::RegisterFsmAction<SetGraphicColorOnObjectsAction>("SetGraphicColorOnObjectsAction");
    engine::RegisterFsmAction<SetImageRaycastViaFsmAction>("SetImageRaycastViaFsmAction");
    engine::RegisterFsmAction<SetImageSpriteAction>("SetImageSpriteAction");
    engine::RegisterFsmAction<SetObjectsActiveAction>("SetObjectsActiveAction");
    // Stands at the end although its include is sorted among the others. The position has no
    // bearing on the name it is registered under.
    engine::RegisterFsmAction<ParticleControlAction>("ParticleControlAction");
}

// Unlike the array and hierarchy groups, this one does not follow the order of its includes. To
// check it against the actions/pointer headers, go through it entry by entry.
void RegisterPointerActions() {
    engine::RegisterFsmAction<DragTaggedOnPlaneAction>("DragTaggedOnPlaneAction");
    engine::RegisterFsmAction<PointerUiPickAction>("PointerUiPickAction");
    engine::RegisterFsmAction<ViewportVisibilityAction>("ViewportVisibilityAction");
    engine::RegisterFsmAction<RightViewCheckAction>("RightViewCheckAction");
    engine::RegisterFsmAction<RandomPointInSphereAction>("RandomPointInSphereAction");
    engine::RegisterFsmAction<FaceMousePointAction>("FaceMousePointAction");
    // DragTaggedOnPlaneAction at the top of this helper is a separate class; the two names differ
    // by one word in the middle, which is easy to overlook.
    engine::RegisterFsmAction<DragOnPlaneAction>("DragOnPlaneAction");
    engine::RegisterFsmAction<RotateByMouseDragAction>("RotateByMouseDragAction");
    engine::RegisterFsmAction<SetCursorVisibleAction>("SetCursorVisibleAction");
}

// Covers the actions/tweens folder, both the actions that start something and the two Kill
// entries. The order differs from the includes, so compare by name and not by position.
void RegisterTweenActions() {
    engine::RegisterFsmAction<FadeCanvasGroupAction>("FadeCanvasGroupAction");
    engine::RegisterFsmAction<FillImageAction>("FillImageAction");
    // KillTweensAction further down is its own class with its own name, so a state that refers to
    // one of the two is not served by the other.
    engine::RegisterFsmAction<KillImageTweensAction>("KillImageTweensAction");
    engine::RegisterFsmAction<JumpToAction>("JumpToAction");
    engine::RegisterFsmAction<TweenMoveAction>("TweenMoveAction");
    // TweenMoveAction on the line above differs by a single letter. Each string must keep to its
    // own class, because a mix-up would show only when the action runs.
    engine::RegisterFsmAction<TweenMoveYAction>("TweenMoveYAction");
    engine::RegisterFsmAction<TweenRotateAction>("TweenRotateAction");
    engine::RegisterFsmAction<TweenScaleAction>("TweenScaleAction");
    engine::RegisterFsmAction<KillTweensAction>("KillTweensAction");
    engine::RegisterFsmAction<ScaleObjectsAction>("ScaleObjectsAction");
    engine::RegisterFsmAction<GrowObjectsAction>("GrowObjectsAction");
}

// Covers the actions/spawning folder, which also holds LoadResourceAction and FindWithTagAction.
// They are registered here because of where their headers lie.
void RegisterSpawningActions() {
    // SpawnGrowAction at the end of this helper is another class, not a second name for this one.
    // Both entries are needed for both names to resolve.
    engine::RegisterFsmAction<SpawnAndGrowAction>("SpawnAndGrowAction");
    engine::RegisterFsmAction<SpawnAddressableAction>("SpawnAddressableAction");
    engine::RegisterFsmAction<SpawnResourceAction>("SpawnResourceAction");
    engine::RegisterFsmAction<SpawnResourcesByNamesAction>("SpawnResourcesByNamesAction");
    engine::RegisterFsmAction<LoadResourceAction>("LoadResourceAction");
    engine::RegisterFsmAction<FindWithTagAction>("FindWithTagAction");
    // Registered here and not with the dropdown actions, again following the folder of its header.
    engine::RegisterFsmAction<SpawnDropdownChoiceAction>("SpawnDropdownChoiceAction");
    engine::RegisterFsmAction<SpawnGrowAction>("SpawnGrowAction");
}

// Only the state machine actions of the dropdown folder are listed. DropdownOptions lies in the
// same folder but needs RegisterType, so RegisterCodingTypes registers it directly, just before
// calling this helper.
void RegisterDropdownActions() {
    engine::RegisterFsmAction<DropdownOptionMatchesNameAction>("DropdownOptionMatchesNameAction");
    engine::RegisterFsmAction<DropdownChangedEventAction>("DropdownChangedEventAction");
    engine::RegisterFsmAction<DropdownTextToArrayAction>("DropdownTextToArrayAction");
    engine::RegisterFsmAction<DropdownPairToArrayAction>("DropdownPairToArrayAction");
    engine::RegisterFsmAction<DropdownItemColorsAction>("DropdownItemColorsAction");
    engine::RegisterFsmAction<GetDropdownSelectionAction>("GetDropdownSelectionAction");
}

// Covers the actions/text folder. Actions that read the input field are split between this helper
// and RegisterEditorActions, so look in both before adding another.
void RegisterTextActions() {
    engine::RegisterFsmAction<SetTmpTextAction>("SetTmpTextAction");
    // A class of its own beside SetTmpTextAction, not an option of it. Changing one has no effect
    // on the registration of the other.
    engine::RegisterFsmAction<SetTmpTextLoggedAction>("SetTmpTextLoggedAction");
    engine::RegisterFsmAction<SetRtlTextAction>("SetRtlTextAction");
    engine::RegisterFsmAction<InputFieldTextAction>("InputFieldTextAction");
    engine::RegisterFsmAction<GetInputLineCountAction>("GetInputLineCountAction");
    engine::RegisterFsmAction<SetTextByTypeNameAction>("SetTextByTypeNameAction");
}

// A group of two still gets a helper, which leaves one clear place for further classes from
// actions/vectors.
void RegisterVectorActions() {
    engine::RegisterFsmAction<VerticalVectorAction>("VerticalVectorAction");
    engine::RegisterFsmAction<LowerVectorAction>("LowerVectorAction");
}

}  // namespace

// The only function here that other source files can call, as the helpers have internal linkage.
// It keeps no flag, so each call goes through the whole list again. None of the steps uses a
// result of an earlier one; they only have to be finished before the first lookup by name. A new
// helper must be called from here, or its classes stay unregistered.
void RegisterCodingTypes() {
    RegisterLineValidators();
    RegisterEditorComponents();
    RegisterEditorActions();
    RegisterObjectActions();
    RegisterSlotActions();
    RegisterHierarchyActions();
    RegisterArrayActions();
    RegisterParsingActions();
    // The one entry whose string differs from its class: CodeCheckerComponent is known as
    // "CodeChecker". Making the string match the class would break references to the registered
    // name.
    engine::RegisterType<CodeCheckerComponent>("CodeChecker");
    // The header lies in the actions folder, yet this is registered as a plain type, since it is
    // not a state machine action.
    engine::RegisterType<CoroutineHost>("CoroutineHost");
    // The command and typing actions have no helper of their own. A new class from
    // actions/commands or actions/typing is added directly to this run of lines.
    engine::RegisterFsmAction<CodeCommandAction>("CodeCommandAction");
    engine::RegisterFsmAction<CodeStepAction>("CodeStepAction");
    engine::RegisterFsmAction<TypeTextAction>("TypeTextAction");
    engine::RegisterFsmAction<TypeLineAction>("TypeLineAction");
    engine::RegisterFsmAction<TypeCodeAction>("TypeCodeAction");
    engine::RegisterFsmAction<TypeRoutineAction>("TypeRoutineAction");
    // Last of the five typing entries. The calls after it go back to using helpers.
    engine::RegisterFsmAction<TypeOnClickAction>("TypeOnClickAction");
    RegisterPointerActions();
    RegisterVectorActions();
    RegisterTweenActions();
    RegisterSpawningActions();
    // Registered as a plain type, apart from the dropdown actions that follow, because
    // RegisterFsmAction is meant for actions only.
    engine::RegisterType<DropdownOptions>("DropdownOptions");
    RegisterDropdownActions();
    RegisterTextActions();
}

}  // namespace brenloch
