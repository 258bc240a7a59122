/*
 * Talks to a local server over a blocking TCP socket, byte for byte, and picks status and body out
 * of the reply. SendRawRequest joins the steps: connect, send, read until the peer closes or goes
 * quiet, then parse.
 */
#include "tests/support/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace brenloch::test {

LoopbackSocket::LoopbackSocket(int port, int patienceSeconds, int receiveBufferBytes)
    : descriptor_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Set before connecting, because TCP settles its window scaling from the buffer size during
    // the handshake.
    if (receiveBufferBytes > 0)
        ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // The limits are put on after connect, so they bound sends and receives but not the connection
    // attempt.
    const timeval patience{patienceSeconds, 0};
    ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ::setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
}

LoopbackSocket::~LoopbackSocket() {
    ::close(descriptor_);
}

bool LoopbackSocket::Send(const std::string& text) const {
    for (std::size_t sent = 0; sent < text.size();) {
        // send may take just part of the text, so the loop goes on from what was accepted.
        // MSG_NOSIGNAL turns a closed connection into an error return instead of a SIGPIPE that
        // would end the test process.
        const ssize_t count = ::send(descriptor_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

std::string LoopbackSocket::ReceiveAll() const {
    std::string received;
    char buffer[4096];
    ssize_t count = 0;
    // Zero means the peer closed and a negative count an error or the timeout; both end the
    // reading and keep what came before.
    while ((count = ::recv(descriptor_, buffer, sizeof buffer, 0)) > 0)
        received.append(buffer, static_cast<std::size_t>(count));
    return received;
}

std::string LoopbackSocket::ReceiveArrived(std::size_t bytes) const {
    std::string received(bytes, '\0');
    const ssize_t count = ::recv(descriptor_, received.data(), bytes, MSG_DONTWAIT);
    // With nothing waiting recv returns -1, which unclamped would become a huge size.
    received.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    return received;
}

RawAnswer ParseRawAnswer(const std::string& reply) {
    const std::size_t bodyStart = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos)
        return {};
    // "HTTP/1.1 " is nine characters long, so in "HTTP/1.1 200 OK" the three from index 9 are
    // "200". The body starts after the four characters of the blank line and stays as sent, with
    // any transfer coding still in it.
    return {std::stoi(reply.substr(9, 3)), reply.substr(bodyStart + 4)};
}

// A server that keeps the connection open after its answer makes this wait out the default
// patience of five seconds.
RawAnswer SendRawRequest(int port, const std::string& request) {
    const LoopbackSocket socket(port);
    if (!socket.connected())
        return {};
    // A server that refuses the request may close before it has all of it; its answer still counts.
    socket.Send(request);
    return ParseRawAnswer(socket.ReceiveAll());
}

}  // namespace brenloch::test
