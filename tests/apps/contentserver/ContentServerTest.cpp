/*
 * Runs the built content server as a child process and checks, mostly over raw loopback sockets,
 * what it answers to odd paths, links, heads and ranges, and whether a normal request still gets
 * through while many slow or idle peers hold connections. The shared fixture starts one server
 * over a temporary folder for a whole suite, so a file written by one test stays there for the
 * next. The slow-reader cases each start a server of their own under a lower open-file limit. The
 * command-line tests run the program to its end through the shell.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LoopbackSocket.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TempFolder.h"

using brenloch::test::LoopbackSocket;
using brenloch::test::RawAnswer;
using brenloch::test::SendRawRequest;
using brenloch::test::ServerProcess;
using brenloch::test::TempFolder;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* kBundle = R"({"scenes": {}})";
// Looked for in the body of each path case, so a refusal that still carried the file's text would
// fail even with the right status.
constexpr const char* kSecret = "secret outside the served folder";
// Sends a GET for `target` exactly as written (no encoding) and reads the answer.
RawAnswer Get(int port, const std::string& target) {
    // "Connection: close" asks the server to end the connection after its answer, so the end of
    // the stream also marks the end of the answer.
    return SendRawRequest(port,
                          "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

// One content server for the whole suite, serving a folder with a bundle, a sub-folder, a pipe and
// links into and out of it.
class ContentServerTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        // `outside` is a sibling of `root`, one step up from what is served, so a target such as
        // /../outside/secret.txt would name a real file if the server followed it.
        const auto root = folder_->path() / "root";
        const auto outside = folder_->path() / "outside";
        std::filesystem::create_directories(root / "sub");
        std::filesystem::create_directories(outside);
        std::ofstream(root / "bundle.json") << kBundle;
        std::ofstream(outside / "secret.txt") << kSecret;
        // A relative link target is resolved from the folder that holds the link, so this one
        // stays inside `root`; the two links below lead out of it.
        std::filesystem::create_symlink("bundle.json", root / "alias.json");
        std::filesystem::create_symlink(outside / "secret.txt", root / "passwd");
        std::filesystem::create_directory_symlink(outside, root / "elsewhere");
        // Opening a pipe for reading blocks until something opens it for writing, and nothing here
        // does. A server that simply opened it would hang.
        ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0644), 0);
        // Port 0 leaves the choice of a free port to the system, so test runs side by side do not
        // collide; tests ask port() for the one in use.
        server_ = std::make_unique<ServerProcess>(
            std::vector<std::string>{brenloch::test::BuiltProgram("contentserver").string(), "--root",
                                     root.string(), "--port", "0"},
            folder_->path() / "server.log");
    }
    static void TearDownTestSuite() {
        // The server is let go before the folder, because it serves files from there and has its
        // log there.
        server_.reset();
        folder_.reset();
    }

    static int port() { return server_->port(); }

    // A file of `bytes` bytes in the served folder.
    static void WriteFile(const std::string& name, std::size_t bytes) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file, so a request sent afterwards finds all of its bytes.
        std::ofstream(folder_->path() / "root" / name, std::ios::binary) << std::string(bytes, 'r');
    }

    // Static members of the base class, so the derived suites use the same two pointers.
    // googletest sets up and tears down one suite before the next, and each suite therefore gets a
    // fresh folder and server.
    static inline std::unique_ptr<TempFolder> folder_;
    static inline std::unique_ptr<ServerProcess> server_;
};

// `name` becomes the last part of the test's name, so it must be unique in its list and hold only
// letters, digits and underscores. `target` goes into the request line as it stands.
struct Request {
    const char* name;
    const char* target;
    int status;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one ContentServerTest already has.
class ContentServerRequestTest : public ContentServerTest, public testing::WithParamInterface<Request> {};

TEST_P(ContentServerRequestTest, ServesOnlyRegularFilesInsideItsFolder) {
    const RawAnswer answer = Get(port(), GetParam().target);

    EXPECT_EQ(answer.status, GetParam().status) << server_->output();
    EXPECT_THAT(answer.body, Not(HasSubstr(kSecret)));
    // Both rows that expect 200 end at bundle.json, one directly and one through alias.json, so a
    // single expected body fits them.
    if (GetParam().status == 200) {
        EXPECT_EQ(answer.body, kBundle);
    }
}

// Things inside the folder that are no regular file give 403, and whatever lies outside gives 404.
// The encoded climb decodes to /../outside/secret.txt, which from `root` is the real secret file.
// The %00 decodes to a NUL, where a C string ends, so a careless open of "bundle.json\0.txt" would
// find bundle.json; the row expects 400 instead.
INSTANTIATE_TEST_SUITE_P(
    Paths, ContentServerRequestTest,
    testing::Values(Request{"RegularFile", "/bundle.json", 200},
                    Request{"LinkInsideTheFolder", "/alias.json", 200},
                    // Outside the folder, what exists and what does not look alike.
                    Request{"LinkToAFileOutside", "/passwd", 404},
                    Request{"FileInALinkedFolderOutside", "/elsewhere/secret.txt", 404},
                    Request{"Pipe", "/pipe", 403}, Request{"Folder", "/sub", 403},
                    Request{"EncodedNulCharacter", "/bundle.json%00.txt", 400},
                    Request{"EncodedClimbOut", "/%2e%2e/outside/secret.txt", 404},
                    Request{"ClimbOutToAFileThatExists", "/../../../../../../etc/passwd", 404},
                    Request{"ClimbOutToAMissingFile", "/../../../../../../etc/no-such-file", 404},
                    Request{"Missing", "/missing.json", 404}),
    [](const testing::TestParamInfo<Request>& info) { return std::string(info.param.name); });

TEST_F(ContentServerTest, RequestsForAPipeHoldNoWorker) {
    // Repeated because one blocked worker would go unnoticed: if each request left a worker
    // waiting on the pipe, a run of them would use up a small pool and the last request below
    // would get no answer.
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(Get(port(), "/pipe").status, 403) << "request " << i;

    EXPECT_EQ(Get(port(), "/bundle.json").status, 200);
}

TEST_F(ContentServerTest, IdleConnectionsDoNotKeepANormalRequestWaiting) {
    // The vector owns the sockets, so the connections stay open while the normal request is made.
    std::vector<std::unique_ptr<LoopbackSocket>> idle;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<LoopbackSocket>(port()));
        ASSERT_TRUE(idle.back()->connected()) << "connection " << i;
    }

    const RawAnswer answer = Get(port(), "/bundle.json");

    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, kBundle);
    // The idle peers are dropped after the request time, without an answer.
    EXPECT_EQ(idle.front()->ReceiveAll(), "");
}

// More connections than the server has workers, each sending its request a byte at a time and
// never finishing it.
TEST_F(ContentServerTest, SlowRequestsDoNotKeepANormalRequestWaiting) {
    std::vector<std::unique_ptr<LoopbackSocket>> slow;
    for (int i = 0; i < 600; ++i) {
        slow.push_back(std::make_unique<LoopbackSocket>(port()));
        ASSERT_TRUE(slow.back()->connected()) << "connection " << i;
        // This byte and the text sent below make up a GET without the empty line that ends a head,
        // so the request stays unfinished however long the server waits.
        slow.back()->Send("G");
    }
    for (const auto& peer : slow)
        peer->Send("ET /bundle.json HTTP/1.1\r\nHost: 127.0.0.1\r\n");

    const RawAnswer answer = Get(port(), "/bundle.json");

    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, kBundle);
    // A peer that has sent part of a request is told 408, unlike the silent peers of the idle
    // test, whose connections end without a word.
    EXPECT_EQ(brenloch::test::ParseRawAnswer(slow.front()->ReceiveAll()).status, 408)
        << "a request not whole within the request time is ended";
}

// One raw request and the status it must get. The framing rows further down use it too, although
// their requests are not large.
struct Oversized {
    const char* name;
    // Held as a std::string because a request may contain a NUL, at which a C string would end.
    std::string request;
    int status;
};

// googletest finds this by argument-dependent lookup and shows a row by its name, where it would
// otherwise dump the object's bytes.
void PrintTo(const Oversized& row, std::ostream* out) {
    *out << row.name;
}

// Builds a complete GET with `count` filler headers. WithHeaders(500, 4) gives lines of 18 to 20
// bytes such as "X-Filler-0: xxxx", 9,890 bytes of filler in all, so many small lines are tried as
// well as one long one.
std::string WithHeaders(int count, std::size_t valueBytes) {
    std::string request = "GET /bundle.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int i = 0; i < count; ++i)
        request += "X-Filler-" + std::to_string(i) + ": " + std::string(valueBytes, 'x') + "\r\n";
    return request + "\r\n";
}

class ContentServerOversizedTest : public ContentServerTest, public testing::WithParamInterface<Oversized> {};

TEST_P(ContentServerOversizedTest, IsRefusedAndTheServerGoesOn) {
    EXPECT_EQ(SendRawRequest(port(), GetParam().request).status, GetParam().status) << server_->output();

    // Sent on a new connection, to show that the refusal ended only the request it was for.
    EXPECT_EQ(Get(port(), "/bundle.json").status, 200);
}

// HeadersWithoutEnd keeps 40 bytes, which cuts the Host line after "127.0.0", and adds 20,000
// bytes without a line end, so the refusal has to come from the size and not from a finished head.
// The 1500 MB row sends only 1,000 bytes of its body, so 413 has to follow from the declared
// length.
INSTANTIATE_TEST_SUITE_P(
    Requests, ContentServerOversizedTest,
    testing::Values(
        Oversized{"ManyHeaderLines", WithHeaders(500, 4), 431},
        Oversized{"OneHugeHeader", WithHeaders(1, 20'000), 431},
        Oversized{"HeadersWithoutEnd", WithHeaders(1, 10).substr(0, 40) + std::string(20'000, 'x'), 431},
        Oversized{"AGetWithABody1500MBLong",
                  "GET /bundle.json HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1500000000\r\n\r\n" +
                      std::string(1000, 'b'),
                  413}),
    [](const testing::TestParamInfo<Oversized>& info) { return std::string(info.param.name); });

// `lines` must bring its own line ends. It is put after a Host line, which is why a row that adds
// another Host makes two.
std::string WithHeaderLines(const std::string& lines) {
    return "GET /bundle.json HTTP/1.1\r\nHost: 127.0.0.1\r\n" + lines + "Connection: close\r\n\r\n";
}

// Heads whose body could be read as ending in two places, by this server and by one in front of it.
INSTANTIATE_TEST_SUITE_P(
    Framing, ContentServerOversizedTest,
    testing::Values(Oversized{"TwoDifferentContentLengths",
                              WithHeaderLines("Content-Length: 0\r\nContent-Length: 5\r\n"), 400},
                    Oversized{"AContentLengthNotDigits", WithHeaderLines("Content-Length: +0\r\n"), 400},
                    Oversized{"AContentLengthList", WithHeaderLines("Content-Length: 0, 0\r\n"), 400},
                    Oversized{"AFoldedHeader", WithHeaderLines("X-Note: one\r\n two\r\n"), 400},
                    Oversized{"AFoldedHeaderByTab", WithHeaderLines("X-Note: one\r\n\ttwo\r\n"), 400},
                    Oversized{"ANulInAValue", WithHeaderLines(std::string("X-Note: a\0b\r\n", 14)), 400},
                    Oversized{"ALoneCarriageReturnInAValue", WithHeaderLines("X-Note: a\rb\r\n"), 400},
                    Oversized{"ALineFeedInAValue", WithHeaderLines("X-Note: a\nContent-Length: 5\r\n"), 400},
                    Oversized{"SpaceBeforeTheColon", WithHeaderLines("Content-Length : 0\r\n"), 400},
                    Oversized{"ALineWithoutColon", WithHeaderLines("Content-Length 0\r\n"), 400},
                    Oversized{"TwoHosts", WithHeaderLines("Host: elsewhere\r\n"), 400},
                    Oversized{"TransferEncodingWithContentLength",
                              WithHeaderLines("Transfer-Encoding: chunked\r\nContent-Length: 0\r\n"), 400},
                    Oversized{"TransferEncodingAlone",
                              WithHeaderLines("Transfer-Encoding: chunked\r\n") + "0\r\n\r\n", 411}),
    [](const testing::TestParamInfo<Oversized>& info) { return std::string(info.param.name); });

// Header names are matched without regard to case, so this is one length given twice. Equal values
// leave a single reading of where the body ends, while 0 and 5 in the framing rows do not and give
// 400.
TEST_F(ContentServerTest, TheSameContentLengthTwiceIsServed) {
    const RawAnswer answer =
        SendRawRequest(port(), WithHeaderLines("Content-Length: 0\r\ncontent-length: 0\r\n"));

    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, kBundle);
}

TEST_F(ContentServerTest, ALargeFileArrivesWholeInPieces) {
    std::string large(6 << 20, '\0');
    // The pattern repeats every 23 bytes, which divides no power of two. If a 64 KiB piece were
    // lost or sent twice, the text after it would be out of step, since 65,536 leaves 9 when
    // divided by 23.
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>('a' + i % 23);
    std::ofstream(folder_->path() / "root" / "large.bin", std::ios::binary) << large;

    const RawAnswer answer = Get(port(), "/large.bin");

    EXPECT_EQ(answer.status, 200);
    // Compared as a bool so that a failure reports the size and does not print 6 MiB of text.
    EXPECT_TRUE(answer.body == large) << "received " << answer.body.size() << " bytes";
}

// More readers of a large file than the server answers at once, each taking a byte of its answer now
// and then: enough to keep a write going, never enough to finish.
TEST_F(ContentServerTest, SlowReadersOfALargeFileDoNotKeepANormalRequestWaiting) {
    WriteFile("slow.bin", 2 << 20);
    constexpr int kTinyReceiveBuffer = 4096;
    std::vector<std::unique_ptr<LoopbackSocket>> slow;
    for (int i = 0; i < 100; ++i) {
        // The small receive buffer lets little of the file pile up on the client's side, so the
        // server's writes soon have to wait for the reader.
        slow.push_back(std::make_unique<LoopbackSocket>(port(), 5, kTinyReceiveBuffer));
        ASSERT_TRUE(slow.back()->connected()) << "connection " << i;
        slow.back()->Send("GET /slow.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    std::atomic<bool> done = false;
    // Nothing that may return early, such as an ASSERT, belongs between here and join():
    // destroying a std::thread that is still joinable ends the whole program.
    std::thread trickle([&] {
        while (!done) {
            for (const auto& peer : slow)
                peer->ReceiveArrived(1);
            // One byte each half second is at most two bytes a second per peer, so the 2 MiB would
            // take about twelve days.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });

    const RawAnswer answer = Get(port(), "/bundle.json");
    done = true;
    trickle.join();

    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, kBundle);
}

// A server whose open-file limit is lower than the slow readers that come, each holding a
// connection in its own way.
struct SlowReaders {
    const char* name;
    // Sent on each connection, which then reads nothing.
    std::string request;
};

void PrintTo(const SlowReaders& row, std::ostream* out) {
    *out << row.name;
}

// Unlike ContentServerTest, this starts a server for each case, since the readers of one case use
// up its descriptors and would disturb the next.
class ContentServerSlowReadersTest : public testing::TestWithParam<SlowReaders> {
protected:
    static constexpr int kDescriptorLimit = 1024;
    // Each connection costs the server a descriptor, so 1,500 readers cannot all be held under a
    // limit of 1,024. The test process holds its own end of them too and needs a higher limit than
    // that itself.
    static constexpr int kReaders = 1500;
    static constexpr int kTinyReceiveBuffer = 4096;

    void SetUp() override {
        const auto root = folder_.path() / "root";
        std::filesystem::create_directories(root);
        std::ofstream(root / "bundle.json") << kBundle;
        std::ofstream(root / "large.bin", std::ios::binary) << std::string(4 << 20, 'r');
        // prlimit sets the limit and then turns into the server by exec, so the process started
        // here is the server itself, and the limit does not touch the test process.
        server_ = std::make_unique<ServerProcess>(
            std::vector<std::string>{"/usr/bin/prlimit", "--nofile=" + std::to_string(kDescriptorLimit), "--",
                                     brenloch::test::BuiltProgram("contentserver").string(), "--root",
                                     root.string(), "--port", "0"},
            folder_.path() / "server.log");
    }

    // Declared before server_ and so destroyed after it: the folder outlasts the server that uses
    // it.
    TempFolder folder_;
    std::unique_ptr<ServerProcess> server_;
};

TEST_P(ContentServerSlowReadersTest, DoNotKeepOtherRequestsWaiting) {
    std::vector<std::unique_ptr<LoopbackSocket>> slow;
    for (int i = 0; i < kReaders; ++i) {
        slow.push_back(std::make_unique<LoopbackSocket>(server_->port(), 5, kTinyReceiveBuffer));
        ASSERT_TRUE(slow.back()->connected()) << "connection " << i;
        slow.back()->Send(GetParam().request);
    }

    // Several in a row, because a single request might succeed on a descriptor that happened to be
    // free.
    for (int i = 0; i < 5; ++i) {
        const RawAnswer answer = Get(server_->port(), "/bundle.json");
        EXPECT_EQ(answer.status, 200) << "request " << i << "\n" << server_->output().substr(0, 2000);
        EXPECT_EQ(answer.body, kBundle);
    }
}

// The first row stalls the server while it reads a head cut off inside the Host line. The other
// two stall it while it writes, once the whole file and once the part from byte 100 on.
INSTANTIATE_TEST_SUITE_P(
    Readers, ContentServerSlowReadersTest,
    testing::Values(SlowReaders{"HalfARequest", "GET /large.bin HTTP/1.1\r\nHo"},
                    SlowReaders{"ALargeFileNeverRead", "GET /large.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
                    SlowReaders{"ARangeOfALargeFileNeverRead",
                                "GET /large.bin HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes=100-\r\n\r\n"}),
    [](const testing::TestParamInfo<SlowReaders>& info) { return std::string(info.param.name); });

// More idle connections than the server keeps waiting for their request: the ones that waited
// longest make room, and a new request is still answered.
TEST_F(ContentServerTest, AFloodOfIdleConnectionsDoesNotShutANormalRequestOut) {
    // The test process keeps all 4,200 sockets open at once, so its own open-file limit must lie
    // above that.
    std::vector<std::unique_ptr<LoopbackSocket>> idle;
    for (int i = 0; i < 4200; ++i) {
        idle.push_back(std::make_unique<LoopbackSocket>(port()));
        ASSERT_TRUE(idle.back()->connected()) << "connection " << i;
    }

    for (int i = 0; i < 5; ++i) {
        const RawAnswer answer = Get(port(), "/bundle.json");
        EXPECT_EQ(answer.status, 200) << "request " << i;
        EXPECT_EQ(answer.body, kBundle);
    }
}

TEST_F(ContentServerTest, TooManyOrOverlappingRangesAreRefusedAndFewDisjointOnesServed) {
    constexpr std::size_t kSize = 4096;
    WriteFile("ranges.bin", kSize);
    const auto ranges = [](int count, const std::string& range) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i == 0 ? "" : ",") + range;
        return list;
    };
    // Gives "0-1,10-11,...,160-161": 17 ranges that do not touch and ask for 34 bytes in all, so
    // only their number can be the ground for refusing them.
    std::string disjoint;
    for (int i = 0; i < 17; ++i)
        disjoint += (i == 0 ? "" : ",") + std::to_string(i * 10) + "-" + std::to_string(i * 10 + 1);
    // In the 4,096-byte file "4000-" means bytes 4000 to 4095 and "-100" means 3996 to 4095. That
    // overlap shows only once both are worked out against the file's size.
    const struct {
        const char* name;
        std::string ranges;
        int status;
    } cases[] = {
        {"one range", "10-19", 206},
        {"two disjoint ranges", "0-9,100-109", 206},
        {"two overlapping ranges", "0-99,50-149", 416},
        {"a suffix overlapping an open end", "4000-,-100", 416},
        {"300 ranges of the whole file", ranges(300, "0-"), 416},
        {"17 disjoint ranges", disjoint, 416},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RawAnswer answer =
            SendRawRequest(port(), "GET /ranges.bin HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes=" + c.ranges +
                                       "\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(answer.status, c.status);
        // Holds for the refused cases as well: the server may not fall back to sending the whole
        // file.
        EXPECT_LT(answer.body.size(), kSize);
    }
}

TEST(ContentServerOptionsTest, APortMustBeDigitsAlone) {
    const TempFolder folder;
    // Lenient number parsers such as strtol skip leading blanks, take a plus sign and stop at the
    // first character that is no digit, so they would read 80 from the first three.
    for (const std::string port : {" 80", "+80", "80 ", ""}) {
        SCOPED_TRACE("'" + port + "'");
        // The quotes keep the blanks and pass the empty port as an argument of its own; 2>&1
        // brings error text into the captured output.
        const auto result = brenloch::test::ShellCommand::Run(
            "'" + brenloch::test::BuiltProgram("contentserver").string() + "' --root '" +
            folder.path().string() + "' --port '" + port + "' 2>&1");
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_THAT(result.output, HasSubstr("--port needs a number from 0 to 65535, not '" + port + "'"));
    }
}

TEST(ContentServerProgramTest, HelpPrintsTheUsageAndBadArgumentsAreRefused) {
    const std::string program = brenloch::test::BuiltProgram("contentserver").string();
    // The second row asks for help after another argument and names no port, and must still end
    // with 0 and the usage text.
    const struct {
        std::string arguments;
        int status;
        std::string shown;
    } cases[] = {
        {"--help", 0, "Usage: contentserver --root DIR --port N"},
        {"--root /nowhere --help", 0, "Usage: contentserver --root DIR --port N"},
        {"--verbose", 2, "unknown argument '--verbose'"},
    };
    for (const auto& row : cases) {
        const brenloch::test::CommandResult result =
            brenloch::test::ShellCommand::Run(program + " " + row.arguments + " 2>&1");
        EXPECT_EQ(result.exitStatus, row.status) << row.arguments;
        EXPECT_THAT(result.output, testing::HasSubstr(row.shown)) << row.arguments;
    }
}

}  // namespace
