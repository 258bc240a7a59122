/*
 * Checks how layer names are read from a layer file and turned into numbers and masks. LayersTest
 * writes files into a temporary folder and resets the shared LayerTable afterwards;
 * BadLayerFileTest adds a table of malformed files, each of which must raise an AssetError. The
 * last test loads a scene with MaskHolder components to follow a mask from its JSON form through
 * reflection into the field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/assets/AssetError.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/physics/layers/LayerTable.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

using engine::LayerMask;
using engine::LayerTable;

// A component with a layer mask field, as scenes configure one.
class MaskHolder : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(MaskHolder);
    // Bits 0 and 2. A default other than zero lets the scene test tell a field left alone from one
    // that was set to an empty mask.
    LayerMask mask = 5;
};

void MaskHolder::Reflect(engine::TypeBuilder<MaskHolder>& type) {
    type.Field("mask", &MaskHolder::mask);
}
ENGINE_REFLECTION(MaskHolder);

namespace {

class LayersTest : public testing::Test {
protected:
    // LayerMask looks names up in the current table, which outlives the fixture, so a test's names
    // must not stay behind.
    ~LayersTest() override { LayerTable::SetCurrent(LayerTable()); }

    std::filesystem::path Write(const std::string& text) const {
        const auto file = folder_.path() / LayerTable::kFileName;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    brenloch::test::TempFolder folder_;
};

TEST_F(LayersTest, NamesAndMasksComeFromTheContentFoldersTable) {
    Write(R"({"layers": ["Default", "", "Ignore Raycast", "Player", "Water"]})");
    LayerTable::SetCurrent(LayerTable::LoadFromContent(folder_.path()));
    // A name's position in the list is its layer number, and the blank entry at 1 counts too,
    // which puts Player at 3.
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 3);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(1), "");
    // 31 is a valid layer that the five-entry list does not reach, and 32 is no layer at all; both
    // give an empty name.
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // Layers 0 and 4 give 1 + 16 = 17.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water"}), 1 | 1 << 4);
    // "UI" is one of the built-in names, so the file replaces those names and is not merged with
    // them.
    EXPECT_EQ(LayerMask::NameToLayer("UI"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // An unknown name adds no bit and does not spoil the rest of the mask.
    EXPECT_EQ(LayerMask::GetMask({"Player", "Nowhere"}), 1 << 3);
}

TEST_F(LayersTest, WithoutAFileTheBuiltInNamesApply) {
    // Nothing has been written to the folder, and a missing file is no error here.
    LayerTable::SetCurrent(LayerTable::LoadFromContent(folder_.path()));
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

struct BadFileCase {
    const char* name;
    std::string text;
    // Text the error message has to contain in addition to the file's path.
    const char* problem;
};

class BadLayerFileTest : public LayersTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadLayerFileTest, IsAnErrorNamingTheFile) {
    const auto file = Write(GetParam().text);
    try {
        LayerTable::Load(file);
        // Reached only when Load accepts the text; the test then ends at once.
        FAIL() << "loaded";
    } catch (const engine::AssetError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
    }
}

// The number 7 is the second entry but is reported as "layer 1", because positions count from
// zero. The 300 nested arrays must also end in an AssetError, like any other unreadable text.
INSTANTIATE_TEST_SUITE_P(
    Files, BadLayerFileTest,
    testing::Values(
        BadFileCase{"NotJson", "{\"layers\": [", ""},
        BadFileCase{"NoLayers", R"({"names": []})", "\"layers\""},
        BadFileCase{"TooMany", R"({"layers": [)" + std::string(32 * 4, ' ') + R"("", "", "", "", "", "",
                                "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                "", "", "", "", "", "", ""]})",
                    "at most 32"},
        BadFileCase{"NotAText", R"({"layers": ["Default", 7]})", "layer 1"},
        BadFileCase{"TwiceTheSameName", R"({"layers": ["Default", "Water", "Water"]})", "'Water'"},
        BadFileCase{"NestedTooDeep", std::string(300, '[') + std::string(300, ']'), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayersTest, ADirectoryIsRefused) {
    const auto file = folder_.path() / LayerTable::kFileName;
    // Something exists under the file's name but cannot be read as a file, so falling back to the
    // built-in names would be wrong and an error is expected.
    std::filesystem::create_directory(file);
    EXPECT_THROW(LayerTable::LoadFromContent(folder_.path()), engine::AssetError);
}

TEST_F(LayersTest, MaskFieldsTakeNamesOrAnInteger) {
    // Comes before loading, so that the scene's "MaskHolder" entries can be matched to the type.
    engine::RegisterType<MaskHolder>("MaskHolder");
    brenloch::test::EngineWorld world;
    const auto objects = engine::SceneFileReader::LoadText(R"({"objects": [
        {"id": 1, "name": "Bits", "components": [{"type": "MaskHolder", "fields": {"mask": 18}}]},
        {"id": 2, "name": "One", "components": [{"type": "MaskHolder", "fields": {"mask": "Water"}}]},
        {"id": 3, "name": "Some", "components": [{"type": "MaskHolder", "fields": {"mask": ["Default", "UI"]}}]},
        {"id": 4, "name": "Unknown", "components": [{"type": "MaskHolder", "fields": {"mask": ["Nowhere"]}}]}]})",
                                                           "masks.scene.json");
    // The object with the unknown layer name is loaded as well; only its mask is affected.
    ASSERT_EQ(objects.size(), 4u);
    const auto maskOf = [&](int i) {
        return objects[static_cast<std::size_t>(i)]->GetComponent<MaskHolder>()->mask.value;
    };
    // The integer is taken as the bits themselves: 18 = 2 + 16, layers 1 and 4.
    EXPECT_EQ(maskOf(0), 18);
    EXPECT_EQ(maskOf(1), 1 << 4);
    // Default and UI are layers 0 and 5, so the mask is 1 + 32 = 33.
    EXPECT_EQ(maskOf(2), 1 | 1 << 5);
    // The failed name leaves the field at its initial 5, and the log carries the error.
    EXPECT_EQ(maskOf(3), 5);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no layer is named \"Nowhere\""));
}

}  // namespace
