/*
 * Guards nested prefab loads with one static stack of file names: a Scope checks it, pushes its
 * file and pops on destruction. The pop takes whatever is last, so scopes must end in the reverse
 * order of their creation.
 */
#include "platform/core/scene/PrefabLoadChain.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<std::string>& FilesLoading() {
    static std::vector<std::string> files;
    return files;
}

// With a, b and c loading and b asked for again, the text is 'b' -> 'c' -> 'b'; a is outside the
// cycle and left out.
std::string CycleText(std::vector<std::string>::const_iterator from,
                      std::vector<std::string>::const_iterator to, const std::string& closing) {
    std::string text;
    for (auto file = from; file != to; ++file)
        text += "'" + *file + "' -> ";
    return text + "'" + closing + "'";
}

}  // namespace

PrefabLoadChain::Scope::Scope(const std::string& file) {
    std::vector<std::string>& files = FilesLoading();
    const auto cycle = std::ranges::find(files, file);
    if (cycle != files.end())
        throw PrefabNestingError("prefabs name each other in a cycle: " +
                                 CycleText(cycle, files.cend(), file));
    if (files.size() >= kMaxDepth)
        throw PrefabNestingError("'" + file + "' is nested deeper than " + std::to_string(kMaxDepth) +
                                 " prefabs below '" + files.front() + "'");
    files.push_back(file);
}

PrefabLoadChain::Scope::~Scope() {
    FilesLoading().pop_back();
}

bool PrefabLoadChain::loading() {
    return !FilesLoading().empty();
}

}  // namespace engine
