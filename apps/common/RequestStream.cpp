/*
 * Gives the HTTP library one continuous request out of the gate's buffer and the socket, and takes
 * its answer without blocking until the spool is full. offset_ counts through buffer and socket
 * alike and stops at length_. Written bytes go straight to the socket while spool_ is empty,
 * otherwise behind it, which keeps them in order. Once the last write is done, TakeUnsent hands
 * over the spool and any pieces left by LeaveBody.
 */
#include "apps/common/RequestStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace brenloch::apps {
namespace {

using Clock = std::chrono::steady_clock;

// What a worker keeps of an answer the socket has not taken before it waits for the peer.
constexpr std::size_t kSpoolBytes = 64 * 1024;

// A full socket buffer or an interrupted call is no failure: nothing was sent and the bytes stay
// due.
bool Failed(ssize_t sent) {
    return sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

// The address of one end of the socket (getpeername or getsockname).
void AddressOf(int socket, int (*lookup)(int, sockaddr*, socklen_t*), std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = 0;
    // For any address but IPv4 the ip stays empty and the port 0.
    if (lookup(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.ss_family != AF_INET)
        return;
    const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &inet.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(inet.sin_port);
}

}  // namespace

RequestStream::RequestStream(ArrivedRequest request, std::chrono::microseconds readTimeout,
                             std::chrono::microseconds writeTimeout, TimePoint answerDeadline)
    : socket_(request.socket),
      buffered_(std::move(request.received)),
      length_(request.length),
      deadline_(request.deadline),
      answerDeadline_(answerDeadline),
      readTimeout_(readTimeout),
      writeTimeout_(writeTimeout) {}

bool RequestStream::Await(short events, std::chrono::microseconds timeout, TimePoint latest) const {
    // Fixed once before the loop, so a signal that interrupts poll doesn't start the time-out
    // anew.
    const auto until = std::min(Clock::now() + timeout, latest);
    for (;;) {
        // Rounded up: 300 µs left become a 1 ms poll, where rounding down would give up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd polled{socket_, events, 0};
        const int ready = ::poll(&polled, 1, static_cast<int>(left));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool RequestStream::is_readable() const {
    // At the end of the request this is true without waiting, because read then returns 0 at once.
    return offset_ >= length_ || offset_ < buffered_.size() || Await(POLLIN, readTimeout_, deadline_);
}

bool RequestStream::is_writable() const {
    return spool_.size() < kSpoolBytes || Await(POLLOUT, writeTimeout_, answerDeadline_);
}

// The inner min keeps the unsigned subtraction from wrapping. With length_ 800 and offset_ 750, a
// read of 4096 is cut to 50; at 800 it becomes 0.
ssize_t RequestStream::read(char* ptr, size_t size) {
    // Nothing beyond the declared body is the request's: a body without a length ends with the head.
    size = std::min(size, length_ - std::min(length_, offset_));
    if (size == 0)
        return 0;
    if (offset_ < buffered_.size()) {
        // Returns what the buffer still has, even if less than asked for; the next call goes on
        // with the socket.
        const std::size_t count = std::min(size, buffered_.size() - offset_);
        std::memcpy(ptr, buffered_.data() + offset_, count);
        offset_ += count;
        return static_cast<ssize_t>(count);
    }
    if (!Await(POLLIN, readTimeout_, deadline_))
        return -1;
    const ssize_t count = ::recv(socket_, ptr, size, MSG_DONTWAIT);
    offset_ += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    return count;
}

ssize_t RequestStream::write(const char* ptr, size_t size) {
    if (!Flush())
        return -1;
    // Checked before the new bytes are added, so one large write can still take the spool past
    // kSpoolBytes; the next write then waits until it has drained below.
    while (spool_.size() >= kSpoolBytes) {
        if (!Await(POLLOUT, writeTimeout_, answerDeadline_) || !Flush())
            return -1;
    }
    std::size_t sent = 0;
    // Sending past a filled spool would put these bytes ahead of older ones.
    if (spool_.empty()) {
        // MSG_NOSIGNAL turns a hung-up peer into an error here instead of a SIGPIPE.
        const ssize_t count = ::send(socket_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (Failed(count))
            return -1;
        sent = static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    spool_.append(ptr + sent, size - sent);
    // Spooled bytes count as written: of 100000 bytes the socket may take 60000, 40000 are kept,
    // and the library is told 100000.
    return static_cast<ssize_t>(size);
}

bool RequestStream::Flush() {
    if (spool_.empty())
        return true;
    const ssize_t sent = ::send(socket_, spool_.data(), spool_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (Failed(sent))
        return false;
    spool_.erase(0, static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
    return true;
}

void RequestStream::LeaveBody(BodyPieces pieces, std::size_t offset, std::size_t end) {
    unsent_.pieces = std::move(pieces);
    unsent_.offset = offset;
    unsent_.end = end;
}

// Moves the spool and pieces out, so it belongs after the last write. The stream closes no socket
// itself; the descriptor goes along with the result.
UnsentAnswer RequestStream::TakeUnsent() {
    UnsentAnswer unsent = std::move(unsent_);
    unsent.socket = socket_;
    unsent.pending = std::move(spool_);
    unsent.deadline = answerDeadline_;
    return unsent;
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, ::getpeername, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, ::getsockname, ip, port);
}

}  // namespace brenloch::apps
