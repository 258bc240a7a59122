#pragma once

namespace engine {

// The width of a mesh's triangle indices. A 16-bit mesh reaches 65535 vertices (indices 0 to 65534; the
// last value is kept free as the strip restart mark), a 32-bit one all a list can hold.
enum class IndexFormat { UInt16, UInt32 };

}  // namespace engine
