/*
 * Hands made-up collisions to a knock-off zone on a player and compares the velocity that results.
 * Each case builds a complete player scene, prepares it with a layer name and a height, and calls
 * the collision callback directly. No frame runs between the callback and the check, so gravity
 * and real contacts cannot change the result. A case without a push expects the velocity to stay
 * zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/messages/Collision.h"
#include "src/gameplay/health/KnockOffZone.h"
#include "tests/src/player/body/PlayerFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

// A built-in layer, so the test needs no layer table of its own.
constexpr const char* kKnockOffTestLayer = "Water";
// Must be the number of the layer named above: the zone is given the name, the block the number,
// and the two have to meet.
constexpr int kKnockOffTestLayerIndex = 4;

// One player per case of the table below.
class KnockOffZoneScene : public PlayerFixture {
public:
    // The base class leaves this pure virtual. The empty body lets the table test create the scene
    // as an ordinary object instead of running it as a test.
    void TestBody() override {}
    void Prepare(const std::string& layerName, float playerY) {
        player->transform().SetPosition({0.0f, playerY, 0.0f});
        // Added before Wake so that the zone exists when ConfigureBody links it to the body, and
        // has its layer name by then.
        zone = player->AddComponent<KnockOffZone>();
        zone->layerName = layerName;
        Wake();
        // Clears what waking the player may have left, so the velocity read later is the push
        // alone.
        rigidbody->SetLinearVelocity(engine::Vector3::zero());
    }
    void ConfigureBody() override { zone->player = body; }
    engine::Ref<engine::Rigidbody> playerRigidbody() const { return rigidbody; }

    // Builds the collision by hand with one contact per given value. The cases differ only in the
    // upward part of the normals; the contact points all sit at the centre of the block.
    engine::Collision TouchBlock(const engine::Vector3& centre, int layer, std::vector<float> normalYs) {
        auto block = engine::GameObject::Create("Block");
        block->SetLayer(layer);
        block->transform().SetPosition(centre);
        engine::Collision collision;
        collision.collider = block->AddComponent<engine::BoxCollider>();
        collision.gameObject = block;
        for (float y : normalYs)
            collision.contacts.push_back({centre, {0.0f, y, 0.0f}});
        return collision;
    }

    engine::Ref<KnockOffZone> zone;
};

// A push is 6 horizontally, away from the centre, and 2 upward. With the player at x 0 and the
// block at x -3 the offset is +3, which gives (6, 2, 0); on the diagonal each axis gets 6 times
// 0.7071, about 4.243. One contact with an upward normal of 0.5 is enough, while 0.49 is too
// steep. An offset of 0.005 is too short for a direction, so the player goes backward, to -z.
TEST(KnockOffZone, PushesAnUngroundedPlayerOffTheLayerAwayFromTheObjectsCentre) {
    const engine::Vector3 noPush = engine::Vector3::zero();
    const struct {
        const char* what;
        const char* layerName;
        float playerY;
        int blockLayer;
        engine::Vector3 blockCentre;
        std::vector<float> normalYs;
        engine::Vector3 velocity;
    } cases[] = {
        {"standing on the block's east side",
         kKnockOffTestLayer,
         5.0f,
         kKnockOffTestLayerIndex,
         {-3.0f, 4.0f, 0.0f},
         {0.9f},
         {6.0f, 2.0f, 0.0f}},
        {"diagonal offset is normalised",
         kKnockOffTestLayer,
         5.0f,
         kKnockOffTestLayerIndex,
         {-3.0f, 4.0f, -3.0f},
         {0.9f},
         {4.2426405f, 2.0f, 4.2426405f}},
        {"a later contact qualifies",
         kKnockOffTestLayer,
         5.0f,
         kKnockOffTestLayerIndex,
         {0.0f, 4.0f, 2.0f},
         {0.1f, 0.5f},
         {0.0f, 2.0f, -6.0f}},
        {"right above the centre goes backward",
         kKnockOffTestLayer,
         5.0f,
         kKnockOffTestLayerIndex,
         {0.005f, 4.0f, 0.0f},
         {1.0f},
         {0.0f, 2.0f, -6.0f}},
        {"only steep contacts",
         kKnockOffTestLayer,
         5.0f,
         kKnockOffTestLayerIndex,
         {-3.0f, 4.0f, 0.0f},
         {0.49f, -1.0f},
         noPush},
        {"no contacts", kKnockOffTestLayer, 5.0f, kKnockOffTestLayerIndex, {-3.0f, 4.0f, 0.0f}, {}, noPush},
        {"another layer", kKnockOffTestLayer, 5.0f, 0, {-3.0f, 4.0f, 0.0f}, {0.9f}, noPush},
        {"grounded player",
         kKnockOffTestLayer,
         PlayerFixture::kStandingHeight,
         kKnockOffTestLayerIndex,
         {-3.0f, 0.0f, 0.0f},
         {0.9f},
         noPush},
        {"unknown layer name",
         "NoSuchLayer",
         5.0f,
         kKnockOffTestLayerIndex,
         {-3.0f, 4.0f, 0.0f},
         {0.9f},
         noPush},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KnockOffZoneScene scene;
        scene.Prepare(c.layerName, c.playerY);
        scene.zone->OnCollisionEnter(scene.TouchBlock(c.blockCentre, c.blockLayer, c.normalYs));
        ExpectNear(scene.playerRigidbody()->linearVelocity(), c.velocity, 1e-4f);
    }
}

}  // namespace
}  // namespace brenloch::test
