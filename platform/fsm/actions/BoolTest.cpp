/*
 * Sends one of two events by a bool setting, read anew on each test. Entry always tests once;
 * without everyFrame the action then finishes, otherwise the updates repeat the test.
 */
#include "platform/fsm/actions/BoolTest.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"

namespace engine {

void BoolTest::Reflect(TypeBuilder<BoolTest>& type) {
    type.Field("boolVariable", &BoolTest::boolVariable)
        .Field("isTrue", &BoolTest::isTrue)
        .Field("isFalse", &BoolTest::isFalse)
        .Field("everyFrame", &BoolTest::everyFrame);
}
ENGINE_REFLECTION(BoolTest);

void BoolTest::Reset() {
    boolVariable = FsmBool::None();
    isTrue = {};
    isFalse = {};
    everyFrame = false;
}

void BoolTest::OnEnter() {
    Test();
    if (!everyFrame)
        Finish();
}

void BoolTest::OnUpdate() {
    Test();
}

void BoolTest::Test() {
    // An unassigned boolVariable reads as false, so it leads to isFalse.
    fsm().Event(boolVariable.Value() ? isTrue : isFalse);
}

}  // namespace engine
