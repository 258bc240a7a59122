/*
 * Checks that the cost of a frame grows in proportion to the number of colliders, for a deep chain
 * below one body and for many boxes on one object. Each case supplies a build function; Frames
 * wraps it so that a scene of the requested size is built and settled first, and hands back the
 * steps to be measured.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsScene.h"
#include "tests/support/ScaleCase.h"

namespace brenloch::test {
namespace {

// The frames measured once the colliders are built and placed: two steps of the world.
constexpr int kFramesMeasured = 2;

// Puts `size` colliders on or below `root`.
using Build = void (*)(engine::GameObject& root, std::size_t size);

// Each link is a child of the one before, 1 m further along z, so the hierarchy is as deep as
// `size`. Finding the body by walking up from every link would cost the square of that.
void ChainUnderABody(engine::GameObject& root, std::size_t size) {
    root.AddComponent<engine::Rigidbody>();
    engine::Transform* parent = &root.transform();
    for (std::size_t i = 0; i < size; ++i) {
        auto link = engine::GameObject::Create("Link");
        link->transform().SetParent(parent, false);
        link->transform().SetLocalPosition({0, 0, 1});
        link->AddComponent<engine::BoxCollider>();
        parent = &link->transform();
    }
}

// The root gets no Rigidbody, and all the boxes lie in the same place.
void BoxesOnAStaticObject(engine::GameObject& root, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        root.AddComponent<engine::BoxCollider>();
}

struct PhysicsScaleCase {
    const char* name;
    const char* input;
    std::size_t size;
    Build build;
};

// GoogleTest finds this by its name and argument type and prints the description in place of the
// raw bytes of the case.
void PrintTo(const PhysicsScaleCase& c, std::ostream* out) {
    *out << c.input;
}

class PhysicsScaleTest : public testing::TestWithParam<PhysicsScaleCase>, public PhysicsScene {
protected:
    // Replaces what the last size built with a fresh object at the top of a hierarchy, built by `build`.
    CostGrowth::Prepare Frames(Build build) {
        return [this, build](std::size_t size) {
            // Null on the first call. Later the old colliders must be gone at once, or they would
            // add to the cost of the next size.
            if (root_ != nullptr)
                engine::Object::DestroyImmediate(root_.get());
            root_ = Object("Root", {0, 10, 0});
            build(*root_, size);
            // The first step after building takes in the new colliders, and running it here keeps
            // that work out of the measured steps.
            Step();
            return [this] { Step(kFramesMeasured); };
        };
    }

    // Kept between calls so that the next size can remove what this one built.
    engine::Ref<engine::GameObject> root_;
};

TEST_P(PhysicsScaleTest, FramesCostLinearlyInTheColliders) {
    const PhysicsScaleCase& c = GetParam();
    ExpectLinearCost({c.name, c.input, c.size, Frames(c.build)});
}

INSTANTIATE_TEST_SUITE_P(
    Colliders, PhysicsScaleTest,
    testing::Values(PhysicsScaleCase{"ChainUnderABody",
                                     "a falling body over a parent chain of 200 box colliders", 200,
                                     ChainUnderABody},
                    PhysicsScaleCase{"BoxesOnAStaticObject", "200 box colliders on one static object", 200,
                                     BoxesOnAStaticObject}),
    [](const testing::TestParamInfo<PhysicsScaleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brenloch::test
