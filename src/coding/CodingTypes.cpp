#include "src/coding/CodingTypes.h"

#include "platform/core/assets/ScriptableObject.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "src/coding/actions/CoroutineHost.h"
#include "src/coding/actions/commands/CodeCommandAction.h"
#include "src/coding/actions/commands/CodeStepAction.h"
#include "src/coding/actions/editor/GetInputLineAction.h"
#include "src/coding/actions/editor/GetInputTextAction.h"
#include "src/coding/actions/editor/HighlightMatchesAction.h"
#include "src/coding/actions/editor/InsertBlockSnippetAction.h"
#include "src/coding/actions/editor/LineHighlightBarAction.h"
#include "src/coding/actions/editor/LineNumbersAction.h"
#include "src/coding/actions/editor/ReadCodeLineAction.h"
#include "src/coding/actions/editor/RunCodeCheckAction.h"
#include "src/coding/actions/editor/SplitInputLinesAction.h"
#include "src/coding/actions/typing/TypeCodeAction.h"
#include "src/coding/actions/typing/TypeLineAction.h"
#include "src/coding/actions/typing/TypeOnClickAction.h"
#include "src/coding/actions/typing/TypeRoutineAction.h"
#include "src/coding/actions/typing/TypeTextAction.h"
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

void RegisterLineValidators() {
    engine::RegisterScriptableObject<LineValidator>("LineValidator");
    engine::RegisterScriptableObject<ArgLineValidator>("ArgLineValidator");
    engine::RegisterScriptableObject<BlockLineValidator>("BlockLineValidator");
    engine::RegisterScriptableObject<CallLineValidator>("CallLineValidator");
    engine::RegisterScriptableObject<CountLineValidator>("CountLineValidator");
    engine::RegisterScriptableObject<ExprLineValidator>("ExprLineValidator");
    engine::RegisterScriptableObject<TextLineValidator>("TextLineValidator");
    engine::RegisterScriptableObject<ValueLineValidator>("ValueLineValidator");
}

void RegisterEditorComponents() {
    engine::RegisterType<CodeEditor>("CodeEditor");
    engine::RegisterType<AutoIndent>("AutoIndent");
    engine::RegisterType<CurrentLineHighlight>("CurrentLineHighlight");
    engine::RegisterType<CodeEditorAccess>("CodeEditorAccess");
    engine::RegisterType<CodeBlockParser>("CodeBlockParser");
    engine::RegisterType<LineNumberMarkers>("LineNumberMarkers");
    engine::RegisterType<HeightFollower>("HeightFollower");
    engine::RegisterType<MarkupRewriter>("MarkupRewriter");
    engine::RegisterType<DigitInputFilter>("DigitInputFilter");
}

void RegisterEditorActions() {
    engine::RegisterFsmAction<RunCodeCheckAction>("RunCodeCheckAction");
    engine::RegisterFsmAction<GetInputLineAction>("GetInputLineAction");
    engine::RegisterFsmAction<GetInputTextAction>("GetInputTextAction");
    engine::RegisterFsmAction<HighlightMatchesAction>("HighlightMatchesAction");
    engine::RegisterFsmAction<InsertBlockSnippetAction>("InsertBlockSnippetAction");
    engine::RegisterFsmAction<LineHighlightBarAction>("LineHighlightBarAction");
    engine::RegisterFsmAction<LineNumbersAction>("LineNumbersAction");
    engine::RegisterFsmAction<ReadCodeLineAction>("ReadCodeLineAction");
    engine::RegisterFsmAction<SplitInputLinesAction>("SplitInputLinesAction");
}

}  // namespace

void RegisterCodingTypes() {
    RegisterLineValidators();
    RegisterEditorComponents();
    RegisterEditorActions();
    engine::RegisterType<CodeCheckerComponent>("CodeChecker");
    engine::RegisterType<CoroutineHost>("CoroutineHost");
    engine::RegisterFsmAction<CodeCommandAction>("CodeCommandAction");
    engine::RegisterFsmAction<CodeStepAction>("CodeStepAction");
    engine::RegisterFsmAction<TypeTextAction>("TypeTextAction");
    engine::RegisterFsmAction<TypeLineAction>("TypeLineAction");
    engine::RegisterFsmAction<TypeCodeAction>("TypeCodeAction");
    engine::RegisterFsmAction<TypeRoutineAction>("TypeRoutineAction");
    engine::RegisterFsmAction<TypeOnClickAction>("TypeOnClickAction");
}

}  // namespace brenloch
