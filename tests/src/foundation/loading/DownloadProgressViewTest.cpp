#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "src/foundation/loading/screen/DownloadProgressView.h"
#include "tests/src/foundation/windows/WindowScene.h"

namespace {

using brenloch::DownloadProgressView;
using brenloch::LoadPhase;
using brenloch::LoadProgress;

TEST(DownloadProgressViewFormat, BytesScaleUpToGibibytes) {
    constexpr std::int64_t kKibi = 1024;
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {kKibi, "1 KB"},
        {1536, "1.5 KB"},
        {kKibi * kKibi, "1 MB"},
        {kKibi * kKibi * kKibi, "1 GB"},
        {10 * kKibi * kKibi * kKibi * kKibi, "10240 GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DownloadProgressView::FormatBytes(bytes), text) << bytes;
}

TEST(DownloadProgressViewFormat, StatusTextPrefersTheMessageExceptWhileDownloading) {
    struct Case {
        LoadPhase phase;
        std::optional<std::string> message;
        std::string_view expected;
    };
    const Case cases[] = {
        {LoadPhase::Preparing, std::nullopt, DownloadProgressView::kPreparingText},
        {LoadPhase::Loading, std::string(), DownloadProgressView::kLoadingText},
        {LoadPhase::Downloading, std::string("Forest"), DownloadProgressView::kDownloadingText},
        {LoadPhase::Loading, std::string("Forest"), "Forest"},
        {static_cast<LoadPhase>(7), std::nullopt, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownloadProgressView::GetStatusText(LoadProgress(c.phase, 0.5f, 0, 0, c.message)),
                  c.expected)
            << static_cast<int>(c.phase) << " " << c.message.value_or("(none)");
}

class DownloadProgressViewTest : public ::testing::Test {
protected:
    static engine::Ref<engine::Text> MakeText(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }

    DownloadProgressViewTest() {
        view = brenloch::test::window_scene::MakeComponent<DownloadProgressView>(
            "Progress", [](DownloadProgressView& v) {
                v.bar = engine::GameObject::Create("Bar")->AddComponent<engine::Slider>();
                v.statusText = MakeText("Status");
                v.percentText = MakeText("Percent");
                v.sizeText = MakeText("Size");
                v.remainingText = MakeText("Remaining");
            });
    }

    brenloch::test::EngineWorld world;
    engine::Ref<DownloadProgressView> view;
};

TEST_F(DownloadProgressViewTest, ShowsADownloadWithItsSizes) {
    view->Show(LoadProgress(LoadPhase::Downloading, 0.375f, 1536, 4096, std::nullopt));

    EXPECT_FLOAT_EQ(view->bar->value(), 0.375f);
    EXPECT_EQ(view->percentText->text(), "38%");
    EXPECT_EQ(view->statusText->text(), DownloadProgressView::kDownloadingText);
    EXPECT_EQ(view->sizeText->text(), "1.5 KB / 4 KB");
    EXPECT_EQ(view->remainingText->text(), "2.5 KB");
}

TEST_F(DownloadProgressViewTest, LeavesTheSizesEmptyWithoutATotal) {
    view->Show(LoadProgress(LoadPhase::Downloading, 0.5f, 10, 20, std::nullopt));
    view->Show(LoadProgress(LoadPhase::Loading, 0.125f, 0, 0, std::string("Caves")));

    EXPECT_EQ(view->percentText->text(), "12%");
    EXPECT_EQ(view->statusText->text(), "Caves");
    EXPECT_EQ(view->sizeText->text(), "");
    EXPECT_EQ(view->remainingText->text(), "");
}

TEST_F(DownloadProgressViewTest, ShowWorksWithoutAnyParts) {
    auto bare = brenloch::test::window_scene::MakeComponent<DownloadProgressView>("Bare");
    bare->Show(LoadProgress(LoadPhase::Downloading, 0.5f, 10, 20, std::nullopt));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(DownloadProgressViewTest, SetVisibleSwitchesTheViewAndTheBar) {
    view->SetVisible(false);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_FALSE(view->bar->gameObject().activeSelf());

    view->SetVisible(true);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_TRUE(view->bar->gameObject().activeSelf());
}

}  // namespace
