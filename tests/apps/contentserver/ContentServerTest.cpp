#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ProjectPaths.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"

using brenloch::test::ServerProcess;
using brenloch::test::TempFolder;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kBundle = R"({"scenes": {}})";
constexpr const char* kSecret = "secret outside the served folder";
// Longer than any answer of a server that works may take, far shorter than a worker held by an
// idle peer or a pipe.
constexpr int kAnswerSeconds = 5;

class Socket {
public:
    explicit Socket(int port) : descriptor_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        const timeval patience{kAnswerSeconds, 0};
        ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~Socket() { ::close(descriptor_); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool connected() const { return connected_; }
    void Send(const std::string& text) const { ::send(descriptor_, text.data(), text.size(), MSG_NOSIGNAL); }
    // Everything until the peer closes, or until nothing came for kAnswerSeconds.
    std::string ReceiveAll() const {
        std::string received;
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::recv(descriptor_, buffer, sizeof buffer, 0)) > 0)
            received.append(buffer, static_cast<std::size_t>(count));
        return received;
    }

private:
    int descriptor_;
    bool connected_ = false;
};

struct Answer {
    int status = 0;  // 0: no answer in time
    std::string body;
};

// Sends a GET for `target` exactly as written (no encoding) and reads the answer.
Answer Get(int port, const std::string& target) {
    const Socket socket(port);
    if (!socket.connected())
        return {};
    socket.Send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string reply = socket.ReceiveAll();
    const std::size_t bodyStart = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos)
        return {};
    return {std::stoi(reply.substr(9, 3)), reply.substr(bodyStart + 4)};
}

// One content server for the whole suite, serving a folder with a bundle, a sub-folder, a pipe and
// links into and out of it.
class ContentServerTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        const auto root = folder_->path() / "root";
        const auto outside = folder_->path() / "outside";
        std::filesystem::create_directories(root / "sub");
        std::filesystem::create_directories(outside);
        std::ofstream(root / "bundle.json") << kBundle;
        std::ofstream(outside / "secret.txt") << kSecret;
        std::filesystem::create_symlink("bundle.json", root / "alias.json");
        std::filesystem::create_symlink(outside / "secret.txt", root / "passwd");
        std::filesystem::create_directory_symlink(outside, root / "elsewhere");
        ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0644), 0);
        server_ = std::make_unique<ServerProcess>(
            std::vector<std::string>{brenloch::test::BuiltProgram("contentserver").string(), "--root",
                                     root.string(), "--port", "0"},
            folder_->path() / "server.log");
    }
    static void TearDownTestSuite() {
        server_.reset();
        folder_.reset();
    }

    static int port() { return server_->port(); }

    static inline std::unique_ptr<TempFolder> folder_;
    static inline std::unique_ptr<ServerProcess> server_;
};

struct Request {
    const char* name;
    const char* target;
    int status;
};

class ContentServerRequestTest : public ContentServerTest, public testing::WithParamInterface<Request> {};

TEST_P(ContentServerRequestTest, ServesOnlyRegularFilesInsideItsFolder) {
    const Answer answer = Get(port(), GetParam().target);

    EXPECT_EQ(answer.status, GetParam().status) << server_->output();
    EXPECT_THAT(answer.body, Not(HasSubstr(kSecret)));
    if (GetParam().status == 200) {
        EXPECT_EQ(answer.body, kBundle);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ContentServerRequestTest,
                         testing::Values(Request{"RegularFile", "/bundle.json", 200},
                                         Request{"LinkInsideTheFolder", "/alias.json", 200},
                                         Request{"LinkToAFileOutside", "/passwd", 403},
                                         Request{"FileInALinkedFolderOutside", "/elsewhere/secret.txt", 403},
                                         Request{"Pipe", "/pipe", 403}, Request{"Folder", "/sub", 403},
                                         Request{"EncodedNulCharacter", "/bundle.json%00.txt", 400},
                                         Request{"EncodedClimbOut", "/%2e%2e/outside/secret.txt", 403},
                                         Request{"Missing", "/missing.json", 404}),
                         [](const testing::TestParamInfo<Request>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ContentServerTest, RequestsForAPipeHoldNoWorker) {
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(Get(port(), "/pipe").status, 403) << "request " << i;

    EXPECT_EQ(Get(port(), "/bundle.json").status, 200);
}

TEST_F(ContentServerTest, IdleConnectionsDoNotKeepANormalRequestWaiting) {
    std::vector<std::unique_ptr<Socket>> idle;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<Socket>(port()));
        ASSERT_TRUE(idle.back()->connected()) << "connection " << i;
    }

    const Answer answer = Get(port(), "/bundle.json");

    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, kBundle);
    // The idle peers are dropped after the keep-alive time-out.
    EXPECT_EQ(idle.front()->ReceiveAll(), "");
}

}  // namespace
