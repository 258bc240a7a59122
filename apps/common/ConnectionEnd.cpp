/*
 * Closes sockets in two ways: at once for a served connection, or after a short refusal for one
 * that never reached the server. Both close the descriptor, so the caller must not use it again.
 */
#include "apps/common/ConnectionEnd.h"

#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace brenloch::apps {
namespace {

const char* ReasonOf(int status) {
    switch (status) {
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 503:
            return "Service Unavailable";
        default:
            return "Bad Request";
    }
}

// Enough to read away a refused head and what follows it at once; a peer that sends more is reset.
constexpr int kDrainReads = 16;

}  // namespace

void EndConnection(int socket) {
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

void RefuseConnection(int socket, int status) {
    const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) +
                               "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    char unread[4096];
    // Stops early once nothing is waiting or the peer has closed; at most 16 reads of 4096 bytes,
    // 65536 in all, are thrown away.
    for (int i = 0; i<kDrainReads&& ::recv(socket, unread, sizeof unread, MSG_DONTWAIT)> 0; ++i) {
    }
    ::shutdown(socket, SHUT_WR);
    ::close(socket);
}

}  // namespace brenloch::apps
