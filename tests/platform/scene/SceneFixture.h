/*
 * Gives scene tests a live world, a temporary content folder and helpers that write files, load a
 * scene document and fetch components. Derived fixtures add their own files and types in
 * constructors that run after this one, when the folder is already in use and the journal is
 * empty.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "tests/platform/scene/SceneTestTypes.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace brenloch::test::scene_test {

// A fresh world and a content folder of its own for each test.
class SceneFixture : public testing::Test {
protected:
    // Runs after world_ and content_ are built. The journal is static and would carry entries from
    // one test into the next without the clear.
    SceneFixture() {
        RegisterTypes();
        Journal::entries.clear();
        engine::ContentFolder::Use(content_.path());
    }

    void WriteContent(const std::string& relativePath, const std::string& text) {
        const auto file = content_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before a test reads it.
        std::ofstream(file) << text;
    }

    static std::vector<engine::GameObject*> Load(const nlohmann::json& document,
                                                 const std::string& source = "test.scene.json") {
        return engine::SceneFileReader::Load(document, source,
                                             {.sceneHandle = engine::World::Current().activeSceneHandle()});
    }

    template <class T>
    static T& ComponentOf(const std::string& name) {
        auto found = engine::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        auto component = found->GetComponent<T>();
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }

    brenloch::test::EngineWorld world_;
    brenloch::test::TempFolder content_;
};

}  // namespace brenloch::test::scene_test
