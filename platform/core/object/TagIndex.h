#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// The game objects of the world by tag, so a search for a tag costs what carries it rather than every
// object. Each tag's list keeps creation order; leaving leaves a hole that a later search closes.
class TagIndex {
public:
    // The one copy of a tag's text, which every object with that tag points at; never freed, so an
    // object's tag stays readable after its world is gone.
    static const std::string& Intern(std::string_view tag);

    // Puts `gameObject` on the list of its tag, or takes it off.
    void Join(GameObject& gameObject);
    void Leave(GameObject& gameObject);
    // The objects carrying `tag`, in creation order.
    const std::vector<GameObject*>& Members(std::string_view tag);

private:
    struct Tagged {
        std::vector<GameObject*> objects;
        std::size_t holes = 0;
        // The instance id of the latest-created object that joined; one created earlier joining after
        // it puts the list out of order until the next search.
        int latestId = 0;
        bool ordered = true;
    };

    // Closes the holes and restores creation order, renumbering the slots.
    static void Tidy(Tagged& tagged);

    std::unordered_map<const std::string*, Tagged> byTag_;
};

}  // namespace engine
