/*
 * Checks how renderers hold materials and how a mesh renderer computes its world box. The fixture
 * writes two material files, points the content folder at them and loads a scene whose renderers
 * refer to them. Shared materials are one asset behind several renderers, while materials() gives
 * a renderer its own copies, so the tests change one side and look for effects on the other.
 * Copying an object is checked both with and without such copies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VectorExpectations.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Ref;
using engine::Renderer;

namespace {

// Left and Right both name the Stone file, which the sharing tests need. Inline holds its material
// by value instead of by path and starts disabled.
constexpr const char* kRendererTestScene = R"({
  "objects": [
    {"id": 1, "name": "Left", "components": [{"type": "MeshRenderer", "fields": {
        "sharedMaterials": [{"path": "materials/Stone.mat.json"}, {"path": "materials/Moss.mat.json"}]}}]},
    {"id": 2, "name": "Right", "components": [{"type": "MeshRenderer", "fields": {
        "sharedMaterials": [{"path": "materials/Stone.mat.json"}]}}]},
    {"id": 3, "name": "Inline", "components": [{"type": "Renderer", "enabled": false, "fields": {
        "materials": [{"name": "Red", "color": {"r": 1, "g": 0, "b": 0, "a": 1}}]}}]}
  ]
})";

class RendererTest : public testing::Test {
protected:
    // The files are written and the content folder is set before the scene is loaded, because the
    // scene names its materials by paths relative to that folder.
    RendererTest() {
        Write("materials/Stone.mat.json",
              R"({"name": "Stone", "properties": {"_Color": {"color": [0.5, 0.5, 0.5, 1]},
                                                "_Glossiness": 0.1}})");
        Write("materials/Moss.mat.json",
              R"({"name": "Moss", "properties": {"_Color": {"color": [0, 1, 0, 1]}}})");
        engine::ContentFolder::Use(content_.path());
        engine::SceneFileReader::LoadText(kRendererTestScene, "Renderers.scene.json");
    }

    void Write(const std::string& relativePath, const std::string& text) {
        const auto file = content_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before anything loads it.
        std::ofstream(file) << text;
    }

    // Find's result is used unchecked, so the name must be that of an object in the loaded scene.
    // Asking for the base type also finds a MeshRenderer.
    static Ref<Renderer> RendererOf(const std::string& name) {
        return GameObject::Find(name)->GetComponent<Renderer>();
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder content_;
};

TEST_F(RendererTest, RenderersShareTheMaterialAssetsOfOneAddress) {
    const auto left = RendererOf("Left");
    const auto right = RendererOf("Right");
    ASSERT_NE(left, nullptr);
    EXPECT_NE(GameObject::Find("Left")->GetComponent<MeshRenderer>(), nullptr);
    ASSERT_EQ(left->sharedMaterials().size(), 2u);
    ASSERT_EQ(right->sharedMaterials().size(), 1u);
    // This compares the pointers, not the contents: both renderers must hold the very same Stone
    // asset.
    EXPECT_EQ(left->sharedMaterials()[0], right->sharedMaterials()[0]);
    EXPECT_EQ(left->sharedMaterials()[1]->name, "Moss");
    EXPECT_EQ(left->mainColor(1), Color(0, 1, 0, 1));
}

TEST_F(RendererTest, MaterialsAreThisRenderersOwnCopiesMadeOnTheFirstRead) {
    const auto left = RendererOf("Left");
    const auto right = RendererOf("Right");
    // This first read makes the copies. Keeping a reference to the list lets the test check later
    // that further reads return this same list and don't copy again.
    std::vector<Material>& instances = left->materials();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[0].name, "Stone (Instance)");
    EXPECT_FLOAT_EQ(instances[0].GetFloat("_Glossiness"), 0.1f);
    instances[0].SetFloat("_Glossiness", 0.9f);
    left->SetMainColor(0, Color::red());
    EXPECT_EQ(&left->materials(), &instances);
    EXPECT_FLOAT_EQ(left->materials()[0].GetFloat("_Glossiness"), 0.9f);
    EXPECT_EQ(left->mainColor(0), Color::red());
    // Neither the change to the copy nor SetMainColor on it reaches the shared asset, so Right
    // still reads the grey from the file.
    EXPECT_EQ(left->sharedMaterials()[0]->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(right->mainColor(0), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(right->materials()[0].color, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(RendererTest, NewSharedMaterialsDropTheInstances) {
    const auto left = RendererOf("Left");
    // Setting a colour makes the instances, so there is something for the next call to drop.
    left->SetMainColor(0, Color::red());
    // The null entry keeps its slot: it yields a white instance at index 1, and the list still has
    // two entries.
    left->SetSharedMaterials({std::make_shared<Material>("Glass", Color::clear()), nullptr});
    ASSERT_EQ(left->materials().size(), 2u);
    EXPECT_EQ(left->materials()[0].name, "Glass (Instance)");
    EXPECT_EQ(left->materials()[1].color, Color::white());
    // Slot 5 does not exist. Reading it gives white, and writing to it changes nothing and does
    // not grow the list.
    EXPECT_EQ(left->mainColor(5), Color::white());
    left->SetMainColor(5, Color::red());
    EXPECT_EQ(left->materials().size(), 2u);
}

TEST_F(RendererTest, InstancesAreWrittenBackAsAListWithTheEnabledFlag) {
    const auto inline_ = RendererOf("Inline");
    EXPECT_FALSE(inline_->enabled());
    ASSERT_EQ(inline_->materials().size(), 1u);
    // A material given by value in the scene keeps its plain name, without the "(Instance)" suffix
    // that copies of shared assets get.
    EXPECT_EQ(inline_->materials()[0].name, "Red");
    inline_->SetMaterials({{"Blue", Color(0, 0, 1, 1)}, {"White", Color::white()}});
    // Instantiate must carry over the two replaced materials and the disabled state, not the Red
    // material the scene was loaded with.
    const auto copy = engine::Object::Instantiate(*GameObject::Find("Inline"));
    const auto copied = copy->GetComponent<Renderer>();
    EXPECT_FALSE(copied->enabled());
    ASSERT_EQ(copied->materials().size(), 2u);
    EXPECT_EQ(copied->materials()[0].name, "Blue");
    EXPECT_EQ(copied->mainColor(0), Color(0, 0, 1, 1));
}

TEST_F(RendererTest, ACopyOfAnUninstancedRendererSharesTheSameAssets) {
    // Nothing has read materials() on Right yet, so the copy takes the shared asset itself and
    // makes its own instance only when asked below.
    const auto copy = engine::Object::Instantiate(*GameObject::Find("Right"));
    const auto copied = copy->GetComponent<Renderer>();
    ASSERT_EQ(copied->sharedMaterials().size(), 1u);
    EXPECT_EQ(copied->sharedMaterials()[0], RendererOf("Right")->sharedMaterials()[0]);
    ASSERT_EQ(copied->materials().size(), 1u);
    EXPECT_EQ(copied->materials()[0].name, "Stone (Instance)");
}

TEST(RendererBounds, TheWorldBoxHoldsTheMeshBoxAsATurnedAndScaledTransformPlacesIt) {
    brenloch::test::EngineWorld world;
    auto object = GameObject::Create("Plank");
    auto renderer = object->AddComponent<MeshRenderer>();
    // Without a mesh the box has no size.
    brenloch::test::ExpectNear(renderer->bounds().size(), engine::Vector3::zero());

    auto mesh = std::make_shared<engine::Mesh>();
    // The box has centre (0, 0.5, 0) and size (4, 1, 2). Scaling x by 2 gives (8, 1, 2), the
    // quarter turn swaps x and z to give (2, 1, 8), and the move puts the centre at (10, 0.5, 0).
    mesh->SetBounds(engine::Bounds({0.0f, 0.5f, 0.0f}, {4.0f, 1.0f, 2.0f}));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    object->transform().SetPosition({10.0f, 0.0f, 0.0f});
    object->transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    object->transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    // Turned a quarter about y, the doubled x extent lies along z.
    const engine::Bounds worldBox = renderer->bounds();
    brenloch::test::ExpectNear(worldBox.center, {10.0f, 0.5f, 0.0f});
    brenloch::test::ExpectNear(worldBox.size(), {2.0f, 1.0f, 8.0f});
}

}  // namespace
