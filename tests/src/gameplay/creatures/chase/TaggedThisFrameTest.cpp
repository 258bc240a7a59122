#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "src/gameplay/creatures/chase/TaggedThisFrame.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using engine::GameObject;

constexpr const char* kTaggedSearchTag = "Player";

// The names of what the search found, in name order; "gone" for an object destroyed since.
std::vector<std::string> TaggedNames() {
    std::vector<std::string> names;
    for (const auto& found : TaggedThisFrame::Find(kTaggedSearchTag))
        names.push_back(found != nullptr ? found->name() : "gone");
    std::sort(names.begin(), names.end());
    return names;
}

engine::Ref<GameObject> TaggedObject(const char* name) {
    auto object = GameObject::Create(name);
    object->SetTag(kTaggedSearchTag);
    return object;
}

TEST(TaggedThisFrameTest, SearchesOnceAFrameAndAfreshInANewEngine) {
    {
        test::EngineWorld world;
        TaggedObject("First");
        EXPECT_EQ(TaggedNames(), std::vector<std::string>{"First"});
        // Tagged after this frame's search: found from the next frame on.
        TaggedObject("Second");
        EXPECT_EQ(TaggedNames(), std::vector<std::string>{"First"});
        world.Step();
        EXPECT_EQ(TaggedNames(), (std::vector<std::string>{"First", "Second"}));
    }
    // A new engine counts frames from the start again, with none of the old objects.
    test::EngineWorld world;
    TaggedObject("Third");
    EXPECT_EQ(TaggedNames(), std::vector<std::string>{"Third"});
}

}  // namespace
}  // namespace brenloch
