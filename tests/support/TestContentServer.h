#pragma once

#include <string>
#include <string_view>

#include "apps/fakebackend/TestHttpServer.h"

namespace brenloch::test {

// A loopback content server for bundle downloads: files served by name under "/" on 127.0.0.1 (a
// free port), each at its own pace (chunks with pauses, or cut short of its declared length), refused
// with an error status, redirected elsewhere or never answered. Started on construction, stopped with
// Stop or on destruction.
class TestContentServer {
public:
    // The address the content_server_url setting takes.
    std::string url() const { return http_.Url(); }

    void Serve(const std::string& fileName, std::string bytes, TestHttpPacing pacing = {});
    void Refuse(const std::string& fileName, int status, std::string body = "refused");
    void Redirect(const std::string& fileName, const std::string& location);
    // Takes the request and sends nothing back until the server stops.
    void Withhold(const std::string& fileName);
    // Requests received for the file so far.
    std::size_t RequestsFor(std::string_view fileName) const;
    void Stop() { http_.Stop(); }

private:
    static std::string PathOf(std::string_view fileName) { return "/" + std::string(fileName); }

    TestHttpServer http_;
};

}  // namespace brenloch::test
