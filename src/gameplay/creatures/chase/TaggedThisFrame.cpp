/*
 * Caches tag searches by tag and frame number, so that repeated calls within one frame share a
 * single result.
 */
#include "src/gameplay/creatures/chase/TaggedThisFrame.h"

#include <functional>
#include <map>
#include <string>

#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"

namespace brenloch {

namespace {

struct TagSearch {
    // No frame has this number, so a new entry is searched on its first use.
    int frame = -1;
    std::vector<engine::Ref<engine::GameObject>> found;
};

std::map<std::string, TagSearch, std::less<>>& TagSearches() {
    static std::map<std::string, TagSearch, std::less<>>* searches = [] {
        // The map is never deleted, so the pointer captured by the reset hook stays valid.
        auto* made = new std::map<std::string, TagSearch, std::less<>>;
        // A new engine counts its frames from the start again.
        engine::Engine::Get().AddResetHook([made] { made->clear(); });
        return made;
    }();
    return *searches;
}

}  // namespace

const std::vector<engine::Ref<engine::GameObject>>& TaggedThisFrame::Find(std::string_view tag) {
    auto& searches = TagSearches();
    // The transparent comparator lets the view be looked up directly; a string is built only for a
    // new tag.
    auto entry = searches.find(tag);
    if (entry == searches.end())
        entry = searches.emplace(std::string(tag), TagSearch{}).first;
    TagSearch& search = entry->second;
    const int frame = engine::Time::frameCount();
    if (search.frame != frame) {
        search.found = engine::GameObject::FindGameObjectsWithTag(tag);
        search.frame = frame;
    }
    // The caller gets the cached list itself, which a search in a later frame overwrites. Copy it
    // to keep it longer.
    return search.found;
}

}  // namespace brenloch
