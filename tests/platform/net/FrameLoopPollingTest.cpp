#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "apps/fakebackend/TestHttpServer.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequests.h"
#include "tests/support/EngineWorld.h"

using namespace std::chrono_literals;

TEST(WebRequestFrameLoopTest, FramesAloneCarryARequestToItsEnd) {
    brenloch::test::EngineWorld world;
    brenloch::test::TestHttpServer server;
    server.Reply("GET", "/ping", {200, "pong"});

    engine::WebRequest request(server.Url("/ping"));
    request.SendWebRequest();
    for (int frame = 0; frame < 5000 && !request.isDone(); ++frame) {
        world.Step();
        std::this_thread::sleep_for(1ms);
    }

    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), engine::WebRequest::Result::Success);
    EXPECT_EQ(request.downloadHandler().text(), "pong");
}

namespace {

// The frame (counted from 1) in which the request to a server answering after `delay` is done; 0 when it
// is not done after `frames` frames stepped without pause.
int FrameOfCompletion(bool waitsForIo, std::chrono::milliseconds delay, int frames,
                      std::chrono::milliseconds waitLimit = engine::WebRequests::kDefaultFrameWaitLimit) {
    brenloch::test::EngineWorld world;
    engine::WebRequests::SetFramesWaitOnVirtualClock(waitsForIo);
    engine::WebRequests::SetFrameWaitLimit(waitLimit);
    brenloch::test::TestHttpServer server;
    server.Reply("GET", "/slow", {200, "late", "text/plain", {}, delay});
    engine::WebRequest request(server.Url("/slow"));
    request.SendWebRequest();
    int completedIn = 0;
    for (int frame = 1; frame <= frames && completedIn == 0; ++frame) {
        world.Step();
        if (request.isDone())
            completedIn = request.downloadHandler().text() == "late" ? frame : -1;
    }
    engine::WebRequests::SetFramesWaitOnVirtualClock(false);
    engine::WebRequests::SetFrameWaitLimit(engine::WebRequests::kDefaultFrameWaitLimit);
    return completedIn;
}

}  // namespace

TEST(WebRequestFrameLoopTest,
     FramesThatWaitOnTheVirtualClockCompleteARequestInTheNextFrameHoweverSlowTheServer) {
    EXPECT_EQ(FrameOfCompletion(true, 0ms, 3), 1);
    EXPECT_EQ(FrameOfCompletion(true, 400ms, 3), 1);
    // Without the wait the frames run ahead of the slow server (slow enough that no busy machine's three
    // frames outlast it).
    EXPECT_EQ(FrameOfCompletion(false, 10s, 3), 0);
    // A request without a time-out of its own holds a frame no longer than the wait limit.
    EXPECT_EQ(FrameOfCompletion(true, 3000ms, 1, 200ms), 0);
}
