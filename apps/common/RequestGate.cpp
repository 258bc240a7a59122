/*
 * Runs one thread that collects request heads from many sockets and passes a connection on once
 * its head is whole. Admit puts a socket into admitted_ under the loop's mutex and wakes the
 * thread; Run moves it to waiting_, polls, reads what came and judges the head. A connection
 * leaves waiting_ by being dispatched, refused or ended. admitted_ is shared between threads and
 * needs the mutex, while waiting_ belongs to the gate's thread and is polled and read without it.
 */
#include "apps/common/RequestGate.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "apps/common/ConnectionEnd.h"
#include "apps/common/RequestFraming.h"

namespace brenloch::apps {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
// Marks a whole head in JudgeHead's result; ReadArrived dispatches on it and sends no such status
// itself.
constexpr int kWholeHead = 200;
constexpr int kHeadTooLarge = 431;
constexpr int kHeadTooSlow = 408;
constexpr int kBodyTooLarge = 413;
constexpr std::size_t kReadPiece = 4096;

// A peer that began its request is told it took too long; one that never sent a byte is just closed.
void EndSlowConnection(const ArrivedRequest& waiting) {
    if (waiting.received.empty())
        EndConnection(waiting.socket);
    else
        RefuseConnection(waiting.socket, kHeadTooSlow);
}

}  // namespace

// loop_ is declared last and so built last: the fields Run uses exist before the loop is given its
// callback.
RequestGate::RequestGate(RequestLimits limits, Dispatch dispatch)
    : limits_(limits), dispatch_(std::move(dispatch)), loop_([this] { Run(); }) {}

RequestGate::~RequestGate() {
    Stop();
}

void RequestGate::Admit(int socket) {
    {
        std::lock_guard lock(loop_.mutex());
        // Checked under the same lock as the push, so a socket is either queued before Run's final
        // sweep or ended below.
        if (!loop_.stopping()) {
            admitted_.push_back(socket);
            // A burst faster than the gate's thread takes it in ends its oldest, never the newest.
            if (admitted_.size() > limits_.maxWaiting) {
                EndConnection(admitted_.front());
                admitted_.pop_front();
            }
            loop_.Wake();
            return;
        }
    }
    EndConnection(socket);
}

void RequestGate::Stop() {
    loop_.Stop();
}

void RequestGate::Run() {
    while (TakeAdmitted()) {
        const std::vector<bool> sent = WaitForActivity();
        // Taken after the sleep, so a deadline that ended the sleep already counts as passed.
        const auto now = std::chrono::steady_clock::now();
        std::vector<ArrivedRequest> still;
        for (std::size_t i = 0; i < waiting_.size(); ++i) {
            ArrivedRequest& waiting = waiting_[i];
            // False means the socket was dispatched or ended, so the entry is dropped without
            // closing it again. Reading comes before the deadline check, so a head completed in
            // this round is still dispatched.
            if (sent[i] && !ReadArrived(waiting))
                continue;
            if (now >= waiting.deadline)
                EndSlowConnection(waiting);
            else
                still.push_back(std::move(waiting));
        }
        waiting_.swap(still);
    }
    std::lock_guard lock(loop_.mutex());
    for (const ArrivedRequest& waiting : waiting_)
        EndConnection(waiting.socket);
    // Sockets admitted after the last TakeAdmitted; once stopping, Admit adds no more.
    for (int socket : admitted_)
        EndConnection(socket);
    waiting_.clear();
    admitted_.clear();
}

bool RequestGate::TakeAdmitted() {
    std::lock_guard lock(loop_.mutex());
    if (loop_.stopping())
        return false;
    // The time runs from being taken in. New entries go to the back, so waiting_ stays ordered by
    // age with the oldest in front, which MakeRoom relies on.
    const auto deadline = std::chrono::steady_clock::now() + limits_.requestTime;
    for (int socket : admitted_)
        waiting_.push_back({socket, {}, 0, deadline});
    admitted_.clear();
    MakeRoom();
    return true;
}

void RequestGate::MakeRoom() {
    if (waiting_.size() <= limits_.maxWaiting)
        return;
    // With maxWaiting 4096 and 4100 waiting, this points at index 4 and the first four are ended.
    const auto oldest = waiting_.begin() + static_cast<std::ptrdiff_t>(waiting_.size() - limits_.maxWaiting);
    std::for_each(waiting_.begin(), oldest, EndSlowConnection);
    waiting_.erase(waiting_.begin(), oldest);
}

std::vector<bool> RequestGate::WaitForActivity() {
    // Entry 0 is left for the loop's own wake-up, so connection i is polled at i + 1.
    std::vector<pollfd> polled(1);
    polled.reserve(waiting_.size() + 1);
    auto nearest = std::chrono::steady_clock::time_point::max();
    for (const ArrivedRequest& waiting : waiting_) {
        polled.push_back({waiting.socket, POLLIN, 0});
        nearest = std::min(nearest, waiting.deadline);
    }
    loop_.Poll(polled, nearest);
    std::vector<bool> sent(waiting_.size());
    // Any event counts, errors and hang-ups too, so that recv gets to report them.
    for (std::size_t i = 0; i < waiting_.size(); ++i)
        sent[i] = polled[i + 1].revents != 0;
    return sent;
}

bool RequestGate::ReadArrived(ArrivedRequest& waiting) {
    const std::size_t before = waiting.received.size();
    // Grown by a whole piece for recv, then cut back to what came; a failed read adds nothing.
    waiting.received.resize(before + kReadPiece);
    const ssize_t count = ::recv(waiting.socket, waiting.received.data() + before, kReadPiece, MSG_DONTWAIT);
    waiting.received.resize(before + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return true;
    if (count <= 0) {
        EndConnection(waiting.socket);
        return false;
    }
    // The search steps back by the length of the end mark, since a mark may be split between two
    // reads: with 4096 bytes held before, it starts at 4092. Below four bytes it starts at 0, as
    // the subtraction would wrap.
    const int verdict = JudgeHead(waiting, before < kHeadEnd.size() ? 0 : before - kHeadEnd.size());
    if (verdict == 0)
        return true;
    if (verdict == kWholeHead)
        dispatch_(std::move(waiting));
    else
        RefuseConnection(waiting.socket, verdict);
    return false;
}

int RequestGate::JudgeHead(ArrivedRequest& waiting, std::size_t searchFrom) const {
    const std::string& received = waiting.received;
    const std::size_t end = received.find(kHeadEnd, searchFrom);
    // Without an end the whole buffer counts as head, so an endless one is refused as soon as it
    // passes a limit. With an end, body bytes behind it don't count: a 300-byte head followed by
    // 500 body bytes gives 300.
    const std::size_t headBytes = end == std::string::npos ? received.size() : end + kHeadEnd.size();
    const auto lines = static_cast<std::size_t>(
        std::count(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(headBytes), '\n'));
    // The request line and the empty line that ends the head are no header lines.
    if (headBytes > limits_.maxHeadBytes || lines > limits_.maxHeaderLines + 2)
        return kHeadTooLarge;
    if (end == std::string::npos)
        return 0;
    const RequestFraming framing = RequestFraming::Of(std::string_view(received).substr(0, headBytes));
    if (framing.refusal != 0)
        return framing.refusal;
    // Refused before a byte of it is read; the library would read it all only to throw it away.
    if (framing.bodyBytes > limits_.maxBodyBytes)
        return kBodyTooLarge;
    // The body limit was checked first, which keeps this sum small. The body may not have arrived
    // yet, so length can exceed received.size().
    waiting.length = headBytes + framing.bodyBytes;
    return kWholeHead;
}

}  // namespace brenloch::apps
