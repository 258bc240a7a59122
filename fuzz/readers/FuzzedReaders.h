#pragma once

#include <string>
#include <string_view>

namespace brenloch::fuzz {

// The readers of outside input the reader fuzzer feeds, by name: each takes the bytes as the file or
// reply it reads, and catches the errors by which a reader refuses bad input.
class FuzzedReaders {
public:
    using Reader = void (*)(std::string_view bytes);

    // None for a name no reader has.
    static Reader Find(std::string_view name);
    // The names, separated by spaces.
    static std::string Names();
};

}  // namespace brenloch::fuzz
