#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ScaleCase.h"

namespace brenloch::test {
namespace {

// A chain of `depth` transforms below a root, each scaled by 1.5 along x.
std::vector<engine::Transform*> ScaledChain(std::size_t depth) {
    std::vector<engine::Transform*> chain{&engine::GameObject::Create("Root")->transform()};
    for (std::size_t i = 0; i < depth; ++i) {
        engine::Transform& link = engine::GameObject::Create("Link")->transform();
        link.SetParent(chain.back(), false);
        link.SetLocalScale({1.5f, 1, 1});
        chain.push_back(&link);
    }
    return chain;
}

class TransformScaleTest : public testing::Test {
protected:
    EngineWorld world_;
};

// A frame in which the root moves and every object of a deep chain reads its world scale, as a
// collider or a spline below it does.
TEST_F(TransformScaleTest, WorldScalesOfADeepChainCostLinearlyInItsDepth) {
    std::vector<engine::Transform*> chain;
    ExpectLinearCost(
        {"LossyScalesOfAChain", "the world scales of a chain 500 deep", 500, [&](std::size_t size) {
             engine::Engine::Get().Reset();
             chain = ScaledChain(size);
             return [&] {
                 chain.front()->Translate({0, 1, 0});
                 float widest = 0.0f;
                 for (const engine::Transform* transform : chain)
                     widest = std::max(widest, transform->lossyScale().x);
                 EXPECT_GT(widest, 1.0f);
             };
         }});
}

}  // namespace
}  // namespace brenloch::test
