/*
 * Turns file names into paths and registers a GET reply for each on one HTTP server; the replies
 * differ in status, body, headers and timing. Requests are counted through the same mapping from
 * name to path.
 */
#include "tests/support/TestContentServer.h"

#include <algorithm>

namespace brenloch::test {

namespace {
constexpr const char* kBundleType = "application/octet-stream";
}

void TestContentServer::Serve(const std::string& fileName, std::string bytes, TestHttpPacing pacing) {
    TestHttpResponse response{200, std::move(bytes), kBundleType};
    response.pacing = pacing;
    http_.Reply("GET", PathOf(fileName), std::move(response));
}

void TestContentServer::Refuse(const std::string& fileName, int status, std::string body) {
    http_.Reply("GET", PathOf(fileName), {status, std::move(body), "text/plain"});
}

// The location is passed on as given, so it can also lead to another server.
void TestContentServer::Redirect(const std::string& fileName, const std::string& location) {
    http_.Reply("GET", PathOf(fileName), {302, "", "text/plain", {{"Location", location}}});
}

void TestContentServer::Withhold(const std::string& fileName) {
    // Far beyond any test's patience; stopping the server cuts the wait short.
    http_.Reply("GET", PathOf(fileName), {200, "late", kBundleType, {}, std::chrono::hours(1)});
}

// Compares the whole path but not the method; a file nobody asked for gives 0.
std::size_t TestContentServer::RequestsFor(std::string_view fileName) const {
    const auto received = http_.requests();
    return static_cast<std::size_t>(std::ranges::count(received, PathOf(fileName), &TestHttpRequest::path));
}

}  // namespace brenloch::test
