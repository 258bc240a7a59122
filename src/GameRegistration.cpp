// The game library's entry point: the player calls it once after loading libBrenloch.so,
// before the first scene loads, so the game's types are known to the engine by name
// (engine::RegisterType<T>("Name") for each component type).
#include "foundation/AddressableChunkLoader.h"
#include "foundation/ChunkStreamer.h"
#include "foundation/NullChunkLoader.h"
#include "foundation/SceneObjectChunkLoader.h"
#include "foundation/StagedChildActivator.h"
#include "platform/core/TypeRegistry.h"

extern "C" void BrenlochRegisterTypes() {
    engine::RegisterType<brenloch::ChunkStreamer>("ChunkStreamer");
    engine::RegisterType<brenloch::SceneObjectChunkLoader>("SceneObjectChunkLoader");
    engine::RegisterType<brenloch::AddressableChunkLoader>("AddressableChunkLoader");
    engine::RegisterType<brenloch::NullChunkLoader>("NullChunkLoader");
    engine::RegisterType<brenloch::StagedChildActivator>("StagedChildActivator");
}
