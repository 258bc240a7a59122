#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brenloch::test {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// A request as the test server received it.
struct TestHttpRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // the raw text after '?', empty when there is none
    HttpHeaders headers;
    // Kept whole for a request answered below 400, of one refused only its first 4 KiB; bodyBytes is its
    // whole size all the same.
    std::string body;
    std::size_t bodyBytes = 0;

    // The first header of that name, compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

// How a response body goes out: at once by default; else in pieces of chunkBytes with a pause after
// each, and, with cutAfter, the connection is closed after that many bytes although the declared
// length stays the whole body's (a truncated transfer).
struct TestHttpPacing {
    std::size_t chunkBytes = 0;
    std::chrono::milliseconds pause{0};
    std::optional<std::size_t> cutAfter;

    bool paced() const { return chunkBytes > 0 || cutAfter.has_value(); }
};

// What a handler answers. The server waits `delay` before it replies (cut short when it stops).
struct TestHttpResponse {
    TestHttpResponse(int status = 200, std::string body = {}, std::string contentType = "text/plain",
                     HttpHeaders headers = {}, std::chrono::milliseconds delay = {})
        : status(status),
          body(std::move(body)),
          contentType(std::move(contentType)),
          headers(std::move(headers)),
          delay(delay) {}

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    HttpHeaders headers;
    std::chrono::milliseconds delay{0};
    TestHttpPacing pacing;
};

using TestHttpHandler = std::function<TestHttpResponse(const TestHttpRequest&)>;

// An HTTP server on 127.0.0.1 on the given port (0: a free one), serving from a background thread from
// construction until Stop or destruction. Handlers are looked up by method and exact path and may be added at
// any time; a request without one goes to the fallback handler, by default a 404. The port must be free:
// another server listening on it is not joined. Every request received is recorded, one that no
// handler takes without its body and one whose answer refuses it (400 and above) with its first 4 KiB
// alone, so requests to nowhere and refused bodies cannot make the server grow. Requests pass
// the bounds of apps::GuardedServer (bodies up to 4 MiB). Thread-safe.
class TestHttpServer {
public:
    // Throws std::runtime_error when the port cannot be bound.
    explicit TestHttpServer(int port = 0);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(std::string_view path = "") const;

    void Handle(std::string method, std::string path, TestHttpHandler handler);
    // Answers the requests that no handler of their method and path takes.
    void HandleOthers(TestHttpHandler handler);
    // Answers every request on that method and path with the same response.
    void Reply(std::string method, std::string path, TestHttpResponse response);

    std::vector<TestHttpRequest> requests() const;
    std::size_t requestCount() const;
    // Waits (up to the limit) until at least count requests have arrived; true when they have.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    // Stops listening and waits for the handlers in progress; delayed replies are cut short.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brenloch::test
