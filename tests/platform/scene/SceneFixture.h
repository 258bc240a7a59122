#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "platform/core/ContentFolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "support/EngineWorld.h"
#include "support/TempFolder.h"

namespace scene_test {

// A fresh world and a content folder of its own for each test.
class SceneFixture : public testing::Test {
protected:
    SceneFixture() {
        RegisterTypes();
        Journal::entries.clear();
        engine::ContentFolder::Use(content_.path());
    }

    void WriteContent(const std::string& relativePath, const std::string& text) {
        const auto file = content_.path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    static std::vector<engine::GameObject*> Load(const nlohmann::json& document,
                                                 const std::string& source = "test.scene.json") {
        return engine::SceneLoader::Load(document, source,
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

    testing_support::EngineWorld world_;
    testing_support::TempFolder content_;
};

}  // namespace scene_test
