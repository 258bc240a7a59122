/*
 * Checks that a server unable to start another thread refuses one request and keeps serving. The
 * injected thread starter grants a single worker, and a handler that blocks on Hold keeps it busy,
 * so a second request needs a thread that cannot be had. The order is essential: the second
 * request goes out only after the first has entered the handler, and the first is released before
 * its client is joined.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "apps/common/GuardedServer.h"
#include "tests/support/LoopbackSocket.h"

namespace brenloch::apps {
namespace {

using test::SendRawRequest;

// Closing the connection after the answer frees the worker for the next request.
constexpr const char* kRequest = "GET /hold HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

// A system that has room for one more thread, then none.
class OneThreadLeft {
public:
    std::thread operator()(std::function<void()> work) {
        // Throws the same error std::thread raises when the system has no thread to give.
        if (started_++ > 0)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(work));
    }

private:
    int started_ = 0;
};

// A handler that holds its worker until released.
struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;

    void Wait() {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        // The predicate covers a release that came before this wait, as well as spurious wake-ups.
        changed.wait(lock, [this] { return released; });
    }
    void AwaitEntered() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return entered; });
    }
    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

TEST(GuardedServerTest, ARequestForWhichNoWorkerCanStartIsAnswered503AndTheServerGoesOn) {
    Hold hold;
    GuardedServer server({}, OneThreadLeft());
    server.Get("/hold", [&hold](const httplib::Request&, httplib::Response& reply) {
        hold.Wait();
        reply.set_content("held", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listening([&server] { server.listen_after_bind(); });

    test::RawAnswer held;
    std::thread holder([&] { held = SendRawRequest(port, kRequest); });
    hold.AwaitEntered();
    const test::RawAnswer refused = SendRawRequest(port, kRequest);
    hold.Release();
    holder.join();
    // The worker is idle again only a moment after its peer saw the answer end.
    test::RawAnswer later;
    // Early retries may still be refused, so the request is repeated until it gets 200, at most
    // 1000 times.
    for (int i = 0; i < 1000 && later.status != 200; ++i)
        later = SendRawRequest(port, kRequest);
    // Shutdown must come before the join, because listen_after_bind returns only once the server
    // stops.
    server.Shutdown();
    listening.join();

    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(held.status, 200);
    EXPECT_EQ(held.body, "held");
    EXPECT_EQ(later.status, 200) << "the worker that started serves the next request";
}

}  // namespace
}  // namespace brenloch::apps
