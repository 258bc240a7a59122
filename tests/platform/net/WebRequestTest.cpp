/*
 * Sends requests to a small HTTP server run by the test itself and checks both sides: what the
 * server received and what the request reports. A request is set up, sent, and then moves forward
 * only as the tests poll, until it is done. The requests under way are counted in one shared
 * place, so tests that abort, destroy or time out a request also check that it has left that
 * count. Further tests cover refused headers, late changes, progress, broken bodies and the limit
 * on body size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/fakebackend/TestHttpServer.h"
#include "platform/core/app/Debug.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequests.h"
#include "tests/support/WebPolling.h"

using brenloch::test::PollUntilDone;
using brenloch::test::PollWebRequestsUntil;
using brenloch::test::TestHttpRequest;
using brenloch::test::TestHttpResponse;
using brenloch::test::TestHttpServer;
using engine::WebRequest;
using engine::WebRequests;
using Result = engine::WebRequest::Result;
using namespace std::chrono_literals;

namespace {

constexpr const char* kJson = "application/json";

// Returns the body under the content type it came with, so one reply shows whether both survived
// the trip.
TestHttpResponse Echo(const TestHttpRequest& request) {
    return {200, request.body, request.Header("Content-Type").value_or("text/plain")};
}

class WebRequestTest : public ::testing::Test {
protected:
    // A failed assertion here returns from Run alone, so the expectations of the calling test are
    // still evaluated.
    void Run(WebRequest& request) {
        request.SendWebRequest();
        ASSERT_TRUE(PollUntilDone(request));
    }

    // Sends the request and polls until the server has received it, leaving the reply pending.
    void StartAgainstSlowServer(WebRequest& request) {
        // The delay of ten seconds keeps the reply from arriving while a test is still looking at
        // the running request.
        server_.Reply("GET", "/slow", {200, "late", "text/plain", {}, 10s});
        request.SendWebRequest();
        // Waits for a count of exactly one, so this helper works only for the first request that
        // reaches the server in a test.
        ASSERT_TRUE(PollWebRequestsUntil([&] { return server_.requestCount() == 1; }));
        ASSERT_FALSE(request.isDone());
    }

    TestHttpServer server_;
};

TEST_F(WebRequestTest, GetSendsHeadersAndReadsCodeBodyAndResponseHeaders) {
    server_.Reply("GET", "/time", {200, R"({"time":42})", kJson, {{"X-Served-By", "test"}}});
    // The reply is registered for the path alone. The server splits off the query and records it
    // separately.
    WebRequest request(server_.Url("/time?zone=utc"));
    request.SetRequestHeader("Accept", kJson);
    request.SetRequestHeader("Authorization", "Bearer token");
    request.SetTimeout(5);

    Run(request);

    EXPECT_EQ(request.result(), Result::Success);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.downloadHandler().text(), R"({"time":42})");
    // Asked for in lower case though the server sent X-Served-By: names of response headers match
    // in any case.
    EXPECT_EQ(request.GetResponseHeader("x-served-by"), "test");
    EXPECT_EQ(request.GetResponseHeader("Content-Type"), kJson);
    // An absent header gives no value, which differs from a header that is present and empty.
    EXPECT_EQ(request.GetResponseHeader("X-Absent"), std::nullopt);
    ASSERT_EQ(server_.requestCount(), 1u);
    TestHttpRequest received = server_.requests()[0];
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.path, "/time");
    EXPECT_EQ(received.query, "zone=utc");
    EXPECT_EQ(received.Header("Accept"), kJson);
    EXPECT_EQ(received.Header("Authorization"), "Bearer token");
}

TEST_F(WebRequestTest, PostSendsTheJsonBodyAndHeadersExactly) {
    server_.Handle("POST", "/echo", Echo);
    // The doubled backslash puts the six characters of a JSON escape into the body, not the letter
    // it stands for. Together with the line breaks and indentation this would change if the body
    // were parsed and written again on its way.
    const std::string body = "{\n    \"nonce\": \"a\\u00e9\",\n    \"list\": [1, 2]\n}";
    WebRequest request(server_.Url("/echo"), "POST");
    request.SetUploadText(body);
    request.SetContentType(kJson);
    request.SetRequestHeader("Accept", kJson);
    request.SetRequestHeader("nonce", "n-1");
    request.SetRequestHeader("nonce", "n-2");  // a second set replaces the first

    Run(request);

    EXPECT_EQ(request.result(), Result::Success);
    EXPECT_EQ(request.downloadHandler().text(), body);
    TestHttpRequest received = server_.requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, body);
    EXPECT_EQ(received.Header("Content-Type"), kJson);
    EXPECT_EQ(received.Header("nonce"), "n-2");
    // An Expect header would ask the server for an interim answer before the body is sent.
    EXPECT_EQ(received.Header("Expect"), std::nullopt);
}

TEST_F(WebRequestTest, UploadBytesArriveUnchanged) {
    server_.Handle("PUT", "/blob", Echo);
    // A zero byte, a line break pair and bytes above 0x7f are the ones that would be cut or
    // altered if the data were handled as text.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xff, '\r', '\n', 0x80};
    WebRequest request(server_.Url("/blob"), "PUT");
    request.SetUploadData(bytes);

    Run(request);

    EXPECT_EQ(request.result(), Result::Success);
    auto echoed = request.downloadHandler().data();
    EXPECT_EQ(std::vector<std::uint8_t>(echoed.begin(), echoed.end()), bytes);
    // No content type was set, so this is the default for uploaded bytes.
    EXPECT_EQ(server_.requests().at(0).Header("Content-Type"), "application/octet-stream");
}

struct StatusCase {
    int status;
    Result result;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StatusCase. Failures then name the status instead of dumping the struct's bytes.
void PrintTo(const StatusCase& statusCase, std::ostream* out) {
    *out << "status " << statusCase.status;
}

class WebRequestStatusTest : public WebRequestTest, public ::testing::WithParamInterface<StatusCase> {};

// An error status is still a complete reply: code and body are kept, and the error text is the
// status line. Codes below 400 leave the error empty.
TEST_P(WebRequestStatusTest, StatusDecidesTheResultAndTheBodyStaysReadable) {
    const StatusCase& expected = GetParam();
    server_.Reply("POST", "/status", {expected.status, "reply body"});
    WebRequest request(server_.Url("/status"), "POST");
    request.SetUploadText("{}");

    Run(request);

    EXPECT_EQ(request.result(), expected.result);
    EXPECT_EQ(request.responseCode(), expected.status);
    EXPECT_EQ(request.error(), expected.error);
    EXPECT_EQ(request.downloadHandler().text(), "reply body");
}

// The status becomes part of the test's name, as in Status404. Names must be unique within the
// suite, so a status can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    Statuses, WebRequestStatusTest,
    ::testing::Values(StatusCase{200, Result::Success, ""}, StatusCase{201, Result::Success, ""},
                      StatusCase{401, Result::ProtocolError, "HTTP/1.1 401 Unauthorized"},
                      StatusCase{404, Result::ProtocolError, "HTTP/1.1 404 Not Found"},
                      StatusCase{500, Result::ProtocolError, "HTTP/1.1 500 Internal Server Error"}),
    [](const auto& info) { return "Status" + std::to_string(info.param.status); });

TEST_F(WebRequestTest, RedirectsAreNotFollowed) {
    server_.Reply("GET", "/moved", {302, "", "text/plain", {{"Location", "/target"}}});
    server_.Reply("GET", "/target", {200, "target"});
    WebRequest request(server_.Url("/moved"));

    Run(request);

    // A redirect counts as a success, with its own code and Location header for the caller to act
    // on. The single request counted below shows that the target was not fetched.
    EXPECT_EQ(request.result(), Result::Success);
    EXPECT_EQ(request.responseCode(), 302);
    EXPECT_EQ(request.GetResponseHeader("Location"), "/target");
    EXPECT_EQ(server_.requestCount(), 1u);
}

TEST(WebRequestFailureTest, ClosedPortIsAConnectionErrorWithCodeZero) {
    std::string url;
    {
        // The server lives only inside this block. Its address outlasts it in url, and by the time
        // the request is sent nothing listens there.
        TestHttpServer closed;
        url = closed.Url("/gone");
    }
    WebRequest request(url);
    request.SetTimeout(5);
    request.SendWebRequest();
    ASSERT_TRUE(PollUntilDone(request));

    EXPECT_EQ(request.result(), Result::ConnectionError);
    // Zero stands for no reply at all, since no HTTP status was received.
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_NE(request.error(), "");
    EXPECT_EQ(request.downloadHandler().text(), "");
}

TEST(WebRequestFailureTest, SchemesOtherThanHttpAreRefused) {
    // The refusal is not thrown or returned by the send. It arrives like a failed connection, so a
    // caller needs no separate path for it.
    WebRequest request("file:///etc/hostname");
    request.SendWebRequest();
    ASSERT_TRUE(PollUntilDone(request));

    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_EQ(request.downloadHandler().text(), "");
}

TEST_F(WebRequestTest, ReplySlowerThanTheTimeoutIsAConnectionError) {
    server_.Reply("GET", "/slow", {200, "late", "text/plain", {}, 10s});
    WebRequest request(server_.Url("/slow"));
    request.SetTimeout(1);

    request.SendWebRequest();
    // Eight seconds lie between the time-out of one second and the reply after ten, so a request
    // that is done by then was ended by its time-out.
    ASSERT_TRUE(PollUntilDone(request, 8s)) << "the timeout did not end the request";

    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_NE(request.error().find("timed out"), std::string::npos) << request.error();
    EXPECT_EQ(WebRequests::activeCount(), 0u);
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAtOnce) {
    WebRequest request(server_.Url("/slow"));
    StartAgainstSlowServer(request);

    request.Abort();

    // There is no poll between the abort and these checks: the request is done as soon as Abort
    // returns.
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.result(), Result::ConnectionError);
    EXPECT_EQ(request.error(), "Request aborted");
    EXPECT_EQ(WebRequests::activeCount(), 0u);
    // A later poll must not finish the aborted request a second time and replace its error.
    WebRequests::Poll();
    EXPECT_EQ(request.error(), "Request aborted");
}

TEST_F(WebRequestTest, DestroyingOrDisposingARunningRequestCancelsIt) {
    auto destroyed = std::make_unique<WebRequest>(server_.Url("/slow"));
    StartAgainstSlowServer(*destroyed);
    destroyed.reset();
    EXPECT_EQ(WebRequests::activeCount(), 0u);
    // Had the destroyed request stayed registered, this poll would reach into freed memory.
    WebRequests::Poll();

    // Sent directly and not through StartAgainstSlowServer, whose wait for a count of one no
    // longer fits. It is disposed of before any poll has run.
    WebRequest disposed(server_.Url("/slow"));
    disposed.SendWebRequest();
    disposed.Dispose();
    EXPECT_TRUE(disposed.isDone());
    // Unlike after destruction, the object still exists, and its state can be read after Dispose.
    EXPECT_EQ(disposed.result(), Result::ConnectionError);
    EXPECT_EQ(WebRequests::activeCount(), 0u);
    WebRequests::Poll();
}

TEST_F(WebRequestTest, ManyConcurrentRequestsEachGetTheirOwnReply) {
    server_.Handle("POST", "/echo", Echo);
    std::vector<std::unique_ptr<WebRequest>> requests;
    for (int i = 0; i < 24; ++i) {
        // Held by pointer, so that a running request keeps its address while the vector grows.
        auto request = std::make_unique<WebRequest>(server_.Url("/echo"), "POST");
        request->SetUploadText("request " + std::to_string(i));
        request->SendWebRequest();
        requests.push_back(std::move(request));
    }
    // Nothing has polled yet, so all of them must still be under way at the same time.
    EXPECT_EQ(WebRequests::activeCount(), requests.size());

    ASSERT_TRUE(PollWebRequestsUntil([&] {
        return std::ranges::all_of(requests, [](const auto& request) { return request->isDone(); });
    }));

    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i]->result(), Result::Success) << requests[i]->error();
        // Replies may come back in any order. The number in each body shows that none was
        // delivered to another request.
        EXPECT_EQ(requests[i]->downloadHandler().text(), "request " + std::to_string(i));
    }
    EXPECT_EQ(server_.requestCount(), requests.size());
    EXPECT_EQ(WebRequests::activeCount(), 0u);
}

TEST_F(WebRequestTest, HeadersThatWouldInjectLinesAreRejectedAndLogged) {
    server_.Reply("GET", "/plain", {200, "ok"});
    // Capturing has to begin before the headers are set, because the errors are logged by those
    // calls.
    engine::LogCapture log;
    WebRequest request(server_.Url("/plain"));
    // The line break in the value would end this header and start another one. The name below is
    // invalid because of its space.
    request.SetRequestHeader("X-Good", "yes\r\nX-Injected: 1");
    request.SetRequestHeader("Bad Name", "value");

    Run(request);

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    // The request itself still goes out, without the refused headers.
    TestHttpRequest received = server_.requests().at(0);
    EXPECT_EQ(received.Header("X-Good"), std::nullopt);
    EXPECT_EQ(received.Header("X-Injected"), std::nullopt);
}

TEST_F(WebRequestTest, ChangesAfterSendingAreRefusedAndLogged) {
    server_.Reply("GET", "/plain", {200, "ok"});
    engine::LogCapture log;
    WebRequest request(server_.Url("/plain"));
    Run(request);

    request.SetRequestHeader("X-Late", "1");
    request.SetTimeout(3);
    request.SendWebRequest();

    // One error for each of the three late calls. None has any effect: the header is missing, the
    // time-out keeps its default of zero and the server sees no second request.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_EQ(request.GetRequestHeader("X-Late"), std::nullopt);
    EXPECT_EQ(request.timeout(), 0);
    EXPECT_EQ(server_.requestCount(), 1u);
    EXPECT_EQ(request.result(), Result::Success);
}

TEST_F(WebRequestTest, DownloadProgressAdvancesWhileThePacedBodyArrives) {
    const std::string body(4000, 'b');
    TestHttpResponse paced{200, body, "application/octet-stream"};
    // The body goes out in four pieces with pauses of 30 ms between them, which leaves time to
    // look at the request while part of it is still missing.
    paced.pacing = {.chunkBytes = 1000, .pause = 30ms};
    server_.Reply("GET", "/bundle", paced);
    WebRequest request(server_.Url("/bundle"));
    EXPECT_EQ(request.downloadProgress(), 0.0f);
    request.SendWebRequest();

    // Waiting for isDone as well ends the poll early if the request fails before its first byte.
    // The next line then reports it.
    ASSERT_TRUE(PollWebRequestsUntil([&] { return request.downloadedBytes() > 0 || request.isDone(); }));
    EXPECT_FALSE(request.isDone());
    // The full length is known before the body is complete, and it is what makes a progress
    // between 0 and 1 possible.
    EXPECT_EQ(request.expectedContentLength(), 4000);
    EXPECT_LT(request.downloadedBytes(), 4000);
    EXPECT_GT(request.downloadProgress(), 0.0f);
    EXPECT_LT(request.downloadProgress(), 1.0f);

    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_EQ(request.result(), Result::Success);
    EXPECT_EQ(request.downloadedBytes(), 4000);
    EXPECT_EQ(request.downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, BodyCutShortOfItsDeclaredLengthIsAConnectionError) {
    TestHttpResponse cut{200, std::string(3000, 'c'), "application/octet-stream"};
    // The server announces 3000 bytes but stops after 1000, so the body ends early although the
    // reply began as a normal 200.
    cut.pacing = {.chunkBytes = 500, .cutAfter = 1000};
    server_.Reply("GET", "/cut", cut);
    WebRequest request(server_.Url("/cut"));

    Run(request);

    EXPECT_EQ(request.result(), Result::ConnectionError);
    // The announced length is kept after the failure, so the progress stays below one and does not
    // pass for a finished download.
    EXPECT_EQ(request.expectedContentLength(), 3000);
    EXPECT_LT(request.downloadProgress(), 1.0f);
}

struct BodyLimitCase {
    const char* name;
    std::optional<std::int64_t> limit;  // none: the default
    std::size_t bodyBytes;
    bool accepted;
};

class WebRequestBodyLimitTest : public WebRequestTest, public ::testing::WithParamInterface<BodyLimitCase> {};

// The limit applies to the body alone: the status code has already been received and stays 200. A
// refused body is a data processing error, which tells it apart from a lost connection.
TEST_P(WebRequestBodyLimitTest, BodyBeyondTheLimitEndsTheTransferWithoutBufferingIt) {
    const BodyLimitCase& limitCase = GetParam();
    TestHttpResponse reply{200, std::string(limitCase.bodyBytes, 'b'), "application/octet-stream"};
    // In pieces of 16384 bytes, a body of 40001 passes the limit of 40000 only in its third piece,
    // after two have been accepted.
    reply.pacing = {.chunkBytes = 16 * 1024};
    server_.Reply("GET", "/body", reply);
    WebRequest request(server_.Url("/body"));
    if (limitCase.limit)
        request.SetMaxBodyBytes(*limitCase.limit);
    // Read back from the request, so the case without a limit of its own is checked against the
    // default.
    const std::int64_t limit = request.maxBodyBytes();

    Run(request);

    EXPECT_EQ(request.responseCode(), 200);
    // Holds for refused bodies too: bytes beyond the limit are not counted as downloaded.
    EXPECT_LE(request.downloadedBytes(), limit);
    EXPECT_EQ(request.bodyLimitExceeded(), !limitCase.accepted);
    if (limitCase.accepted) {
        EXPECT_EQ(request.result(), Result::Success);
        EXPECT_EQ(request.downloadedBytes(), static_cast<std::int64_t>(limitCase.bodyBytes));
    } else {
        EXPECT_EQ(request.result(), Result::DataProcessingError);
        EXPECT_EQ(request.error(),
                  "The response body is larger than the limit of " + std::to_string(limit) + " bytes");
    }
}

// The limit is inclusive: 40000 bytes pass and 40001 do not. A limit of zero means no body at all,
// not an unlimited one, so a single byte is refused.
INSTANTIATE_TEST_SUITE_P(
    Limits, WebRequestBodyLimitTest,
    ::testing::Values(BodyLimitCase{"ExactlyTheLimit", 40000, 40000, true},
                      BodyLimitCase{"OneByteMore", 40000, 40001, false},
                      BodyLimitCase{"EmptyLimitRefusesAnyBody", 0, 1, false},
                      BodyLimitCase{"DefaultLimit", std::nullopt,
                                    static_cast<std::size_t>(WebRequest::kDefaultMaxBodyBytes) + 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebRequestStateTest, UnsentRequestIsInProgressAndNotDone) {
    // The request is never sent, so nothing has to listen at this address.
    WebRequest request("http://127.0.0.1:1/");
    EXPECT_FALSE(request.isDone());
    // The result is InProgress even before sending, so it does not tell whether a request is under
    // way.
    EXPECT_EQ(request.result(), Result::InProgress);
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_EQ(request.method(), "GET");
}

}  // namespace
