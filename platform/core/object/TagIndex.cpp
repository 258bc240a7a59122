/*
 * Keeps a list of game objects per tag, keyed by the address of the tag's interned text. Join and
 * Leave work without a search through the slot number stored in the object, and Members has Tidy
 * repair the list before handing it out. An object must leave before its tag_ changes, since Leave
 * finds the list through tag_.
 */
#include "platform/core/object/TagIndex.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "platform/core/object/GameObject.h"

namespace engine {
namespace {

struct TagTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using TagTexts = std::unordered_set<std::string, TagTextHash, std::equal_to<>>;

TagTexts& InternedTags() {
    static TagTexts texts;
    return texts;
}

}  // namespace

const std::string& TagIndex::Intern(std::string_view tag) {
    TagTexts& texts = InternedTags();
    const auto found = texts.find(tag);
    // Elements of an unordered_set keep their address when it grows, so the returned text can
    // serve as a key.
    return found != texts.end() ? *found : *texts.emplace(tag).first;
}

void TagIndex::Join(GameObject& gameObject) {
    Tagged& tagged = byTag_[gameObject.tag_];
    auto& objects = tagged.objects;
    if (gameObject.GetInstanceID() < tagged.latestId)
        tagged.ordered = false;
    tagged.latestId = std::max(tagged.latestId, gameObject.GetInstanceID());
    gameObject.tagSlot_ = static_cast<int>(objects.size());
    objects.push_back(&gameObject);
}

void TagIndex::Leave(GameObject& gameObject) {
    if (gameObject.tagSlot_ < 0)
        return;
    Tagged& tagged = byTag_[gameObject.tag_];
    tagged.objects[static_cast<std::size_t>(gameObject.tagSlot_)] = nullptr;
    gameObject.tagSlot_ = -1;
    // Tidies once more than half the slots are holes: of four slots, the third leave does it (6 >
    // 4).
    if (++tagged.holes * 2 > tagged.objects.size())
        Tidy(tagged);
}

const std::vector<GameObject*>& TagIndex::Members(std::string_view tag) {
    static const std::vector<GameObject*> none;
    // A text no object ever carried is not kept.
    const TagTexts& texts = InternedTags();
    const auto text = texts.find(tag);
    const auto found = text != texts.end() ? byTag_.find(&*text) : byTag_.end();
    if (found == byTag_.end())
        return none;
    Tagged& tagged = found->second;
    if (tagged.holes != 0 || !tagged.ordered)
        Tidy(tagged);
    return tagged.objects;
}

void TagIndex::Tidy(Tagged& tagged) {
    auto& objects = tagged.objects;
    std::erase(objects, nullptr);
    if (!tagged.ordered)
        std::ranges::sort(objects, {}, &GameObject::GetInstanceID);
    // Closing holes moves objects; with an old slot number Leave would blank another object's
    // entry.
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->tagSlot_ = static_cast<int>(i);
    tagged.holes = 0;
    tagged.ordered = true;
}

}  // namespace engine
