#pragma once

namespace engine {

// Outcome of a content operation: None while it runs, then Succeeded or Failed.
enum class AsyncOperationStatus { None, Succeeded, Failed };

}  // namespace engine
