#pragma once

namespace brenloch {

// Where a world cell is in its life: the streamer sets Loading and Unloading before it hands the cell
// to the content loader, and Loaded or Unloaded once the loader is done with it.
enum class ChunkState { Unloaded = 0, Loading = 1, Loaded = 2, Unloading = 3 };

}  // namespace brenloch
