#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsScene.h"
#include "tests/support/ScaleCase.h"

namespace brenloch::test {
namespace {

// The frames measured once the colliders are built and placed: two steps of the world.
constexpr int kFramesMeasured = 2;

class PhysicsScaleTest : public testing::Test, public PhysicsScene {
protected:
    // Replaces what the last size built with a fresh object at the top of a hierarchy; `build` puts
    // `size` colliders on or below it.
    CostGrowth::Prepare Frames(void (*build)(engine::GameObject& root, std::size_t size)) {
        return [this, build](std::size_t size) {
            if (root_ != nullptr)
                engine::Object::DestroyImmediate(root_.get());
            root_ = Object("Root", {0, 10, 0});
            build(*root_, size);
            Step();
            return [this] { Step(kFramesMeasured); };
        };
    }

    engine::Ref<engine::GameObject> root_;
};

TEST_F(PhysicsScaleTest, AFallingBodyCostsLinearlyInTheCollidersOfItsParentChain) {
    ExpectLinearCost({"ChainUnderABody", "a falling body over a parent chain of 200 box colliders", 200,
                      Frames([](engine::GameObject& root, std::size_t size) {
                          root.AddComponent<engine::Rigidbody>();
                          engine::Transform* parent = &root.transform();
                          for (std::size_t i = 0; i < size; ++i) {
                              auto link = engine::GameObject::Create("Link");
                              link->transform().SetParent(parent, false);
                              link->transform().SetLocalPosition({0, 0, 1});
                              link->AddComponent<engine::BoxCollider>();
                              parent = &link->transform();
                          }
                      })});
}

}  // namespace
}  // namespace brenloch::test
