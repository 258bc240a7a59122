/*
 * Exercises ContentLoader from a run over several scene requests, through progress on an overlay
 * and completion callbacks, to unloading and running again. The fixture sets up a loader with
 * three scene addresses, an overlay that records its reports and a counter for completions; tests
 * call Run and step frames until the returned task is done. A run sets the global time scale to
 * zero, so its old value is checked again after success, failure and the loader's destruction. The
 * closing tests read a loader from scene JSON and check how a request describes itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/loop/Time.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "src/foundation/loading/services/ContentLoader.h"
#include "tests/src/foundation/loading/SceneLoadingFixture.h"
#include "tests/support/CallbackOwner.h"

// Declared by hand with C linkage, so the linker matches it by name alone; the signature here has
// to agree with the definition.
extern "C" void BrenlochRegisterTypes();

namespace {

using brenloch::ContentLoader;
using brenloch::ContentRequest;
using brenloch::LoadingOverlay;
using brenloch::LoadProgress;

// An overlay that also keeps what it was told.
class RecordingOverlay : public LoadingOverlay {
public:
    // The call to the base class keeps the overlay working as usual while its reports are
    // recorded.
    void Report(const LoadProgress& progress) override {
        records.push_back(progress);
        LoadingOverlay::Report(progress);
    }
    std::vector<LoadProgress> records;
};

class ContentLoaderTest : public brenloch::test::scene_loading::SceneLoadingFixture {
protected:
    // Neither 0, the value during a run, nor the usual 1, so a scale that was merely reset to
    // normal would not pass as restored.
    static constexpr float kGameTimeScale = 0.7f;
    const std::vector<std::string> labels = {"One", "Two", "Three"};

    ContentLoaderTest() {
        engine::Time::SetTimeScale(kGameTimeScale);
        auto overlayObject = engine::GameObject::Create("Overlay");
        overlayObject->AddComponent<engine::CanvasGroup>();
        overlay = overlayObject->AddComponent<RecordingOverlay>();

        auto loaderObject = engine::GameObject::Create("Loader");
        // The loader is configured while inactive, and loadOnStart is off, so a run begins only
        // when a test calls Run.
        loaderObject->SetActive(false);
        loader = loaderObject->AddComponent<ContentLoader>();
        loader->loadOnStart = false;
        loader->overlay = overlay;
        // The references are left empty, which makes each request load by its address. Paths and
        // labels are paired by index: "Two" belongs to kSecondPath.
        for (std::size_t i = 0; i < labels.size(); ++i)
            loader->requests.emplace_back(engine::AssetReference(), BuildPath(i), labels[i]);
        loader->Completed().Add(brenloch::test::CallbackOwner(), [this] { ++completions; });
        loaderObject->SetActive(true);
    }

    // The index must be below 3, the length of paths. The constructor keeps to this because labels
    // has three entries as well.
    static std::string BuildPath(std::size_t index) {
        const char* paths[] = {kFirstPath, kSecondPath, kThirdPath};
        return paths[index];
    }

    // True when each root's presence equals the argument. AllLoaded(false) thus means that none of
    // the scenes is there, which is stricter than "not all of them are".
    static bool AllLoaded(bool loaded) {
        for (const char* root : {"First", "Second", "Third"}) {
            if ((engine::GameObject::Find(root) != nullptr) != loaded)
                return false;
        }
        return true;
    }

    engine::Ref<RecordingOverlay> overlay;
    engine::Ref<ContentLoader> loader;
    int completions = 0;
};

TEST_F(ContentLoaderTest, EachRequestFillsItsOwnSliceWithItsLabel) {
    // The overlay would otherwise be destroyed when the run hides it, and its records with it.
    overlay->destroyOnHide = false;
    auto run = loader->Run();
    ASSERT_TRUE(StepUntilDone(run));
    run.Result();

    // Three requests share the range 0 to 1 equally, so "Two", at index 1, must begin at 1/3 and
    // end at 2/3.
    const float step = 1.0f / 3.0f;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        std::vector<float> progress;
        for (const LoadProgress& record : overlay->records) {
            if (record.message() == labels[i])
                progress.push_back(record.progress());
        }
        ASSERT_FALSE(progress.empty()) << labels[i];
        EXPECT_FLOAT_EQ(progress.front(), static_cast<float>(i) * step) << labels[i];
        EXPECT_FLOAT_EQ(progress.back(), static_cast<float>(i + 1) * step) << labels[i];
        for (float value : progress) {
            // The small margin absorbs float rounding at the edges of a slice.
            EXPECT_GE(value, static_cast<float>(i) * step - 1e-6f) << labels[i];
            EXPECT_LE(value, static_cast<float>(i + 1) * step + 1e-6f) << labels[i];
        }
    }
    EXPECT_EQ(overlay->records.back().message(), labels.back()) << "slices in request order";
}

TEST_F(ContentLoaderTest, ARunHoldsTheTimeScaleAndCompletesOnce) {
    // Completion is announced in two ways, through Completed(), counted by the fixture, and
    // through onCompleted, counted here. Each must be called exactly once per run.
    int listenerCalls = 0;
    const auto subscription = loader->onCompleted.SubscribeListener([&] { ++listenerCalls; });
    auto run = loader->Run();
    // The run takes hold before its first frame: the flag and the zero time scale are set when Run
    // returns. Fades and loads then have to finish while game time stands still.
    EXPECT_TRUE(loader->isRunning());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(StepUntilDone(run));

    EXPECT_EQ(engine::Time::timeScale(), kGameTimeScale);
    EXPECT_FALSE(loader->isRunning());
    EXPECT_TRUE(loader->isLoaded());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(listenerCalls, 1);
    EXPECT_EQ(loader->handles().size(), 3u);
    EXPECT_TRUE(AllLoaded(true));
    // Destruction waits for the frame to pass; after that a Ref to the destroyed object compares
    // equal to nullptr.
    world.Step();
    EXPECT_EQ(overlay, nullptr) << "the overlay is destroyed once hidden";
}

TEST_F(ContentLoaderTest, ASecondRunReturnsAtOnceWhileRunningAndOnceLoaded) {
    auto first = loader->Run();
    // This call doesn't wait for the first run; its task is already complete although nothing has
    // loaded yet.
    auto whileRunning = loader->Run();
    EXPECT_TRUE(whileRunning.IsCompleted());
    ASSERT_TRUE(StepUntilDone(first));

    auto onceLoaded = loader->Run();
    EXPECT_TRUE(onceLoaded.IsCompleted());
    // Three handles, not six or nine: the extra calls loaded nothing, and they didn't announce
    // completion either.
    EXPECT_EQ(loader->handles().size(), 3u);
    EXPECT_EQ(completions, 1);
}

TEST_F(ContentLoaderTest, UnloadAllAllowsANewRun) {
    // A run must also work without an overlay, and the default one would be gone after the first
    // run anyway.
    loader->overlay = nullptr;
    ASSERT_TRUE(StepUntilDone(loader->Run()));

    auto unload = loader->UnloadAll();
    ASSERT_TRUE(StepUntilDone(unload));
    unload.Result();
    // Clearing this flag is what makes the next run possible, since Run returns at once while the
    // loader counts as loaded.
    EXPECT_FALSE(loader->isLoaded());
    EXPECT_TRUE(loader->handles().empty());
    EXPECT_TRUE(AllLoaded(false));

    ASSERT_TRUE(StepUntilDone(loader->Run()));
    EXPECT_TRUE(loader->isLoaded());
    EXPECT_TRUE(AllLoaded(true));
    EXPECT_EQ(completions, 2);
}

TEST_F(ContentLoaderTest, DestroyingTheLoaderMidRunEndsItQuietly) {
    // While the overlay fades in, and while the scenes load.
    for (const double destroyAfter : {0.1, 0.45}) {
        auto loaderObject = engine::GameObject::Create("Doomed");
        auto doomed = loaderObject->AddComponent<ContentLoader>();
        // This object is active from the beginning, so the flag must be cleared before a frame
        // passes, or Start would begin a run of its own.
        doomed->loadOnStart = false;
        doomed->overlay = overlay;
        doomed->requests = loader->requests;
        bool completed = false;
        doomed->Completed().Add(brenloch::test::CallbackOwner(), [&] { completed = true; });

        auto run = doomed->Run();
        world.StepSeconds(destroyAfter);
        // Makes sure the loader is destroyed in the middle of a run; with a finished run the
        // checks below would prove nothing.
        ASSERT_FALSE(run.IsCompleted()) << destroyAfter;
        engine::Object::Destroy(loaderObject);
        ASSERT_TRUE(StepUntilDone(run)) << destroyAfter;

        // A quiet end means that the task completes without a fault, completion isn't announced,
        // the time scale comes back and no exception is logged.
        EXPECT_FALSE(run.IsFaulted()) << destroyAfter;
        EXPECT_FALSE(completed) << destroyAfter;
        EXPECT_EQ(engine::Time::timeScale(), kGameTimeScale) << destroyAfter;
        EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 0u) << destroyAfter;
    }
}

TEST_F(ContentLoaderTest, AFailedRequestFailsTheRunAndRestoresItsState) {
    // The bad request goes in second place, giving One, Nothing, Two, Three. Only the first scene
    // is loaded when the run fails, hence the single handle at the end.
    loader->requests.insert(loader->requests.begin() + 1, ContentRequest({}, "", "Nothing"));
    auto run = loader->Run();
    ASSERT_TRUE(StepUntilDone(run));

    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(
        try { run.Result(); } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The content request 'Nothing' has neither a valid reference nor an address.");
            // Thrown on after the message check, because EXPECT_THROW must still see the exception
            // to check its type.
            throw;
        },
        std::runtime_error);
    EXPECT_EQ(engine::Time::timeScale(), kGameTimeScale);
    EXPECT_FALSE(loader->isRunning());
    EXPECT_FALSE(loader->isLoaded());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(loader->handles().size(), 1u) << "what loaded before the failure stays for UnloadAll";
}

TEST_F(ContentLoaderTest, StartRunsTheLoadWhenAskedTo) {
    auto loaderObject = engine::GameObject::Create("OnStart");
    auto onStart = loaderObject->AddComponent<ContentLoader>();
    // loadOnStart keeps its default here. The requests are set after the component was added to an
    // active object, which works because Start comes with a later frame.
    onStart->requests = {ContentRequest({}, kSecondPath, "Two")};
    world.StepSeconds(0.5);
    EXPECT_TRUE(onStart->isLoaded());
}

TEST_F(ContentLoaderTest, ScenesConfigureTheRegisteredComponents) {
    BrenlochRegisterTypes();
    // Registered only if missing, as another test in the same process may have done it already.
    if (engine::TypeRegistry::Find("CanvasGroup") == nullptr)
        engine::RegisterType<engine::CanvasGroup>("CanvasGroup");
    // The loader's overlay field names object 2, which comes later in the list, so the reference
    // can only be resolved once both objects exist. The null fields cover references that are
    // deliberately left unset.
    const nlohmann::json document = {
        {"objects",
         {{{"id", 1},
           {"name", "Configured"},
           {"components",
            {{{"type", "ContentLoader"},
              {"fields",
               {{"requests",
                 {{{"reference", "forest"}, {"address", ""}, {"label", "Forest"}},
                  {{"reference", nullptr}, {"address", kSecondPath}, {"label", "Two"}}}},
                {"overlay", {{"object", 2}, {"component", "LoadingOverlay"}}},
                {"loadOnStart", false},
                {"holdTimeScale", false}}}}}}},
          {{"id", 2},
           {"name", "ConfiguredOverlay"},
           {"components",
            {{{"type", "CanvasGroup"}},
             {{"type", "LoadingOverlay"},
              {"fields", {{"fadeInDuration", 0.1}, {"destroyOnHide", false}, {"progressView", nullptr}}}},
             {{"type", "DownloadProgressView"}, {"fields", {{"bar", nullptr}}}}}}}}}};
    engine::SceneFileReader::Load(document, "configured.scene.json",
                                  {.sceneHandle = engine::World::Current().activeSceneHandle()});

    auto configured = engine::GameObject::Find("Configured")->GetComponent<ContentLoader>();
    ASSERT_NE(configured, nullptr);
    ASSERT_EQ(configured->requests.size(), 2u);
    // The reference decides the description of the first request even though it has a label; the
    // second has a null reference and falls back to its address.
    EXPECT_EQ(configured->requests[0].ReferenceKey(), "forest");
    EXPECT_EQ(configured->requests[0].Describe(), "content key forest");
    EXPECT_FALSE(configured->requests[1].IsReferenceValid());
    EXPECT_EQ(configured->requests[1].Describe(), kSecondPath);
    EXPECT_FALSE(configured->loadOnStart);
    EXPECT_FALSE(configured->holdTimeScale);
    ASSERT_NE(configured->overlay, nullptr);
    EXPECT_FLOAT_EQ(configured->overlay->fadeInDuration, 0.1f);
    EXPECT_FALSE(configured->overlay->destroyOnHide);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

// The order of preference is reference, then address, then a fixed text, so the description is
// usable in a message even for an empty request.
TEST(ContentRequest, DescribesWhatItNames) {
    EXPECT_EQ(ContentRequest(engine::AssetReference("cave"), "scenes/X.scene.json", "").Describe(),
              "content key cave");
    EXPECT_EQ(ContentRequest({}, "scenes/X.scene.json", "").Describe(), "scenes/X.scene.json");
    EXPECT_EQ(ContentRequest({}, "", "").Describe(), ContentRequest::kNoSourceText);
}

}  // namespace
