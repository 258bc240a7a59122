#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Static text-to-text functions (text shapers, right-to-left fixers) registered under a type name and
// a method name, so that settings can name one as text. Only registered functions can be reached this
// way, never arbitrary code. None is registered by default. Type names compare exactly, method names
// ignoring (ASCII) case.
class TextFixers {
public:
    using Fixer = std::function<std::string(const std::string&)>;

    struct Candidate {
        std::string typeName;
        std::string methodName;
        const Fixer* fixer = nullptr;
    };

    // Adds the fixer, or replaces the one under the same names.
    static void Register(std::string typeName, std::string methodName, Fixer fixer);
    static void Unregister(std::string_view typeName, std::string_view methodName);

    static bool HasType(std::string_view typeName);
    // The fixer registered under both names; nullptr when there is none.
    static const Fixer* Find(std::string_view typeName, std::string_view methodName);
    // The fixers found for every type name of `typeNames` (in order) and, within it, every method name
    // of `methodNames` (in order), for a caller that tries them one after another.
    static std::vector<Candidate> Search(const std::vector<std::string>& typeNames,
                                         const std::vector<std::string>& methodNames);
};

}  // namespace engine
