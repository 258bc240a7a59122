#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "apps/fakebackend/TestHttpServer.h"
#include "platform/net/WebRequest.h"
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
