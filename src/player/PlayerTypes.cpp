#include "src/player/PlayerTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/framework/SelectableState.h"
#include "src/player/framework/StateAction.h"
#include "src/player/framework/StateSelector.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

void RegisterPlayerTypes() {
    engine::RegisterType<StateSelector>("StateSelector");
    engine::RegisterType<SelectableState>("SelectableState");
    engine::RegisterType<StateAction>("StateAction");
    engine::RegisterType<InputReader>("InputReader");
    engine::RegisterType<PlayerBody>("PlayerBody");
}

}  // namespace brenloch
