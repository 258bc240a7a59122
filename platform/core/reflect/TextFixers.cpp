/*
 * Keeps one process-wide list of text functions, each under a type name and a method name.
 * Registering, removing and finding share one linear lookup, so they agree on when two name pairs
 * are the same. Searching tries that lookup on every combination of the given names.
 */
#include "platform/core/reflect/TextFixers.h"

#include <algorithm>

#include "platform/core/reflect/NameCompare.h"

namespace engine {
namespace {

struct FixerEntry {
    std::string typeName;
    std::string methodName;
    TextFixers::Fixer fixer;
};

// A function-local static is built on first use, so registration works even from another file's
// static initializer.
std::vector<FixerEntry>& FixerEntries() {
    static std::vector<FixerEntry> entries;
    return entries;
}

// The iterator must be used before the list is next changed, since adding or erasing can
// invalidate it.
std::vector<FixerEntry>::iterator LocateFixer(std::string_view typeName, std::string_view methodName) {
    return std::find_if(FixerEntries().begin(), FixerEntries().end(), [&](const FixerEntry& entry) {
        return entry.typeName == typeName && SameNameIgnoringCase(entry.methodName, methodName);
    });
}

}  // namespace

void TextFixers::Register(std::string typeName, std::string methodName, Fixer fixer) {
    auto found = LocateFixer(typeName, methodName);
    // Replacing keeps the entry's place and its first spelling: registering "fix" over "Fix" swaps
    // the function but leaves the name "Fix".
    if (found != FixerEntries().end())
        found->fixer = std::move(fixer);
    else
        FixerEntries().push_back({std::move(typeName), std::move(methodName), std::move(fixer)});
}

void TextFixers::Unregister(std::string_view typeName, std::string_view methodName) {
    // An unknown pair is silently ignored.
    auto found = LocateFixer(typeName, methodName);
    if (found != FixerEntries().end())
        FixerEntries().erase(found);
}

bool TextFixers::HasType(std::string_view typeName) {
    return std::any_of(FixerEntries().begin(), FixerEntries().end(),
                       [&](const FixerEntry& entry) { return entry.typeName == typeName; });
}

// The pointer leads into the list itself: adding or erasing an entry can leave it dangling, and
// replacing this fixer changes the function behind it.
const TextFixers::Fixer* TextFixers::Find(std::string_view typeName, std::string_view methodName) {
    auto found = LocateFixer(typeName, methodName);
    return found != FixerEntries().end() ? &found->fixer : nullptr;
}

std::vector<TextFixers::Candidate> TextFixers::Search(const std::vector<std::string>& typeNames,
                                                      const std::vector<std::string>& methodNames) {
    std::vector<Candidate> candidates;
    // Types {A, B} with methods {x, y} are tried as A.x, A.y, B.x, B.y, and missing pairs are
    // skipped. Candidates carry the caller's spelling, and method names differing only in case
    // each yield one for the same fixer.
    for (const std::string& typeName : typeNames)
        for (const std::string& methodName : methodNames)
            if (const Fixer* fixer = Find(typeName, methodName))
                candidates.push_back({typeName, methodName, fixer});
    return candidates;
}

}  // namespace engine
