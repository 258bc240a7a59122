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

// The address of one end of the socket (getpeername or getsockname).
void AddressOf(int socket, int (*lookup)(int, sockaddr*, socklen_t*), std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = 0;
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
      deadline_(request.deadline),
      answerDeadline_(answerDeadline),
      readTimeout_(readTimeout),
      writeTimeout_(writeTimeout) {}

bool RequestStream::Await(short events, std::chrono::microseconds timeout, TimePoint latest) const {
    const auto until = std::min(Clock::now() + timeout, latest);
    for (;;) {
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
    return offset_ < buffered_.size() || Await(POLLIN, readTimeout_, deadline_);
}

bool RequestStream::is_writable() const {
    return Await(POLLOUT, writeTimeout_, answerDeadline_);
}

ssize_t RequestStream::read(char* ptr, size_t size) {
    if (offset_ < buffered_.size()) {
        const std::size_t count = std::min(size, buffered_.size() - offset_);
        std::memcpy(ptr, buffered_.data() + offset_, count);
        offset_ += count;
        return static_cast<ssize_t>(count);
    }
    if (!Await(POLLIN, readTimeout_, deadline_))
        return -1;
    return ::recv(socket_, ptr, size, MSG_DONTWAIT);
}

ssize_t RequestStream::write(const char* ptr, size_t size) {
    if (!is_writable())
        return -1;
    const ssize_t sent = ::send(socket_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return 0;
    return sent;
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, ::getpeername, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(socket_, ::getsockname, ip, port);
}

}  // namespace brenloch::apps
