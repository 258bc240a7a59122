/*
 * Serves HTTP on the loopback address from a background thread, answers through handlers and
 * records what arrives. Each request runs through State::Serve: it is converted, recorded while
 * its handler is looked up, answered by that handler, then delayed and sent whole or in pieces.
 * One mutex guards the handlers, the record and the stopping flag; one condition variable wakes
 * both the callers waiting for requests and, on Stop, the delayed replies. Handlers run without
 * the mutex, so they may add handlers or read the record themselves.
 */
#include "apps/fakebackend/TestHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "apps/common/GuardedServer.h"

namespace brenloch::test {
namespace {

constexpr const char* kHost = "127.0.0.1";
// Every method is registered under this one pattern, so httplib does no routing by path and the
// lookup in Record decides.
constexpr const char* kAnyPath = R"(.*)";
// What a refused request keeps of its body: enough for a test to read what a client sent.
constexpr std::size_t kRefusedBodyKept = 4096;

// Bodies as large as the largest reply a client takes; requests arrive at once from local clients.
apps::RequestLimits Limits() {
    apps::RequestLimits limits;
    // 4 << 20 is 4,194,304 bytes, which is 4 MiB.
    limits.maxBodyBytes = std::size_t{4} << 20;
    return limits;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes from 0x80 up. Texts of different lengths are unequal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

TestHttpResponse NoHandler(const TestHttpRequest& request) {
    return {404, "no handler for " + request.path};
}

// Only SO_REUSEADDR, for a quick restart on the same port: the library's default also sets
// SO_REUSEPORT, with which a second server binds a port another one is listening on.
void ExclusivePortOptions(socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

TestHttpRequest ToTestRequest(const httplib::Request& received) {
    TestHttpRequest request{received.method, received.path, {}, {}, received.body, received.body.size()};
    // The query is cut from the raw target and stays percent-encoded: "/a?x=1%202" gives
    // "x=1%202".
    std::size_t question = received.target.find('?');
    if (question != std::string::npos) {
        request.query = received.target.substr(question + 1);
    }
    request.headers.assign(received.headers.begin(), received.headers.end());
    return request;
}

}  // namespace

// A header sent with an empty value gives an empty string; nullopt means that it was not sent.
std::optional<std::string> TestHttpRequest::Header(std::string_view name) const {
    auto found = std::ranges::find_if(
        headers, [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

struct TestHttpServer::State {
    apps::GuardedServer server{Limits()};
    std::thread thread;
    // Stays -1 until the constructor has bound a port.
    int port = -1;

    // Guards the members below it; server, thread and port are not covered.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;  // a request arrived, or the server is stopping
    std::map<std::pair<std::string, std::string>, TestHttpHandler> handlers;
    TestHttpHandler fallback = NoHandler;
    // Entries are appended and never removed, so an index from Record stays right while other
    // requests arrive. A reference into the vector would not, since growth moves the entries.
    std::vector<TestHttpRequest> received;
    bool stopping = false;

    void Serve(const httplib::Request& received, httplib::Response& reply);
    // Records the request; its handler and its place among the ones received.
    std::pair<TestHttpHandler, std::size_t> Record(const TestHttpRequest& request);
    // Keeps no more of the body than a refused request may.
    void ForgetBody(std::size_t index);
    void WaitOut(std::chrono::milliseconds delay);
    void SendPaced(TestHttpResponse response, httplib::Response& reply);
};

void TestHttpServer::State::ForgetBody(std::size_t index) {
    std::lock_guard lock(mutex);
    std::string& body = received[index].body;
    // The smaller of the two sizes, as resize would otherwise pad a short body with zero bytes up
    // to the limit. bodyBytes keeps the size received.
    body.resize(std::min(body.size(), kRefusedBodyKept));
    // Cutting the string leaves its capacity as it was; this asks for the memory back.
    body.shrink_to_fit();
}

// The handler is returned as a copy, so Serve can run it unlocked even while Handle replaces the
// one in the map.
std::pair<TestHttpHandler, std::size_t> TestHttpServer::State::Record(const TestHttpRequest& request) {
    std::lock_guard lock(mutex);
    const auto found = handlers.find({request.method, request.path});
    if (found == handlers.end()) {
        // Built field by field so that the body is not copied into the record. The fallback still
        // sees the whole body, because Serve hands it its own request.
        received.push_back(
            {request.method, request.path, request.query, request.headers, {}, request.bodyBytes});
    } else {
        received.push_back(request);
    }
    changed.notify_all();
    return {found == handlers.end() ? fallback : found->second, received.size() - 1};
}

// Arriving requests notify the same condition variable, so the predicate is what keeps a delay
// from ending early. The mutex is released during the wait, and once stopping is set each later
// wait returns at once.
void TestHttpServer::State::WaitOut(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, delay, [&] { return stopping; });
}

void TestHttpServer::State::Serve(const httplib::Request& received, httplib::Response& reply) {
    TestHttpRequest request = ToTestRequest(received);
    const auto [handler, index] = Record(request);
    TestHttpResponse response = handler(request);
    if (response.status >= 400)
        ForgetBody(index);
    WaitOut(response.delay);
    reply.status = response.status;
    for (const auto& [name, value] : response.headers) {
        reply.set_header(name, value);
    }
    if (response.pacing.paced()) {
        SendPaced(std::move(response), reply);
    } else {
        reply.set_content(response.body, response.contentType);
    }
}

void TestHttpServer::State::SendPaced(TestHttpResponse response, httplib::Response& reply) {
    // httplib calls the provider after this function has returned, so the body is shared with the
    // lambda instead of living on this stack.
    auto body = std::make_shared<std::string>(std::move(response.body));
    const TestHttpPacing pacing = response.pacing;
    const std::size_t size = body->size();
    // With a body of 10 bytes, chunkBytes 4 and cutAfter 6, the calls send 4 bytes, then 2, and
    // the one at offset 6 ends the transfer short of the declared 10. Without cutAfter the pieces
    // are 4, 4 and 2.
    auto provide = [this, body, pacing](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        const std::size_t limit = std::min(pacing.cutAfter.value_or(body->size()), body->size());
        if (offset >= limit) {
            return false;  // closes the connection before the declared length is reached
        }
        std::size_t count = std::min(length, limit - offset);
        // With chunkBytes 0, which is paced only through cutAfter, a piece is as long as httplib
        // asks for, up to the cut.
        if (pacing.chunkBytes > 0) {
            count = std::min(count, pacing.chunkBytes);
        }
        sink.write(body->data() + offset, count);
        WaitOut(pacing.pause);
        return true;
    };
    reply.set_content_provider(size, response.contentType, std::move(provide));
}

TestHttpServer::TestHttpServer(int port) : state_(std::make_unique<State>()) {
    // A client that hangs up before a delayed reply must not kill the test program.
    std::signal(SIGPIPE, SIG_IGN);
    // Captures the plain State pointer, which stays good because the destructor joins the serving
    // thread before state_ is released.
    auto serve = [state = state_.get()](const httplib::Request& request, httplib::Response& reply) {
        state->Serve(request, reply);
    };
    apps::GuardedServer& server = state_->server;
    server.set_socket_options(ExclusivePortOptions);
    server.Get(kAnyPath, serve).Post(kAnyPath, serve).Put(kAnyPath, serve);
    server.Patch(kAnyPath, serve).Delete(kAnyPath, serve).Options(kAnyPath, serve);
    // Both ways of binding report failure as -1, so one check below covers them.
    state_->port =
        port == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, port) ? port : -1);
    if (state_->port < 0) {
        throw std::runtime_error("TestHttpServer could not bind port " + std::to_string(port) +
                                 " on 127.0.0.1");
    }
    // Started only after the bind has succeeded: a constructor that throws runs no destructor, and
    // destroying a thread that is still joinable would end the program.
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() only takes effect once the server runs, so Stop must not come before that.
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TestHttpServer::~TestHttpServer() {
    Stop();
}

int TestHttpServer::port() const {
    return state_->port;
}

// The path is appended as it stands, so it needs its own leading slash.
std::string TestHttpServer::Url(std::string_view path) const {
    return "http://" + std::string(kHost) + ":" + std::to_string(state_->port) + std::string(path);
}

// A second handler for the same method and path replaces the first; a request already looked up
// still finishes with the old one.
void TestHttpServer::Handle(std::string method, std::string path, TestHttpHandler handler) {
    std::lock_guard lock(state_->mutex);
    state_->handlers[{std::move(method), std::move(path)}] = std::move(handler);
}

void TestHttpServer::HandleOthers(TestHttpHandler handler) {
    std::lock_guard lock(state_->mutex);
    state_->fallback = std::move(handler);
}

void TestHttpServer::Reply(std::string method, std::string path, TestHttpResponse response) {
    Handle(std::move(method), std::move(path), [response](const TestHttpRequest&) { return response; });
}

// Returns a copy, which later requests do not change.
std::vector<TestHttpRequest> TestHttpServer::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

std::size_t TestHttpServer::requestCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->received.size();
}

// A request counts from the moment it is recorded, which is before its handler runs, so its reply
// may still be on the way when this returns true.
bool TestHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, limit, [&] { return state_->received.size() >= count; });
}

void TestHttpServer::Stop() {
    {
        std::lock_guard lock(state_->mutex);
        // Set before the shutdown, so that delayed and paced replies wake up and the join below
        // does not sit through their delays.
        state_->stopping = true;
        state_->changed.notify_all();
    }
    // The mutex is free again here, as requests still being served need it to finish.
    state_->server.Shutdown();
    // Lets the destructor call Stop again after an explicit Stop.
    if (state_->thread.joinable()) {
        state_->thread.join();
    }
}

}  // namespace brenloch::test
