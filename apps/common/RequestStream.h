#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

#include "apps/common/AnswerSender.h"
#include "apps/common/RequestGate.h"

namespace brenloch::apps {

// The connection of one arrived request as the HTTP library reads and writes it: first the bytes the
// gate already read, then the socket, up to the end of the declared body and never further. A read waits at
// most the read time-out and never past the request's deadline, so the body too must arrive within the
// request time; a write waits at most the write time-out and never past the answer's deadline, so the whole
// answer must be taken within the answer time. What the socket does not take at once waits in a small spool,
// so a worker waits for the peer only once the spool is full; a body given as pieces (see
// GuardedServer::SendPieces) is left whole for the answer sender. The rest, once the library is done, is
// taken with TakeUnsent.
class RequestStream : public httplib::Stream {
public:
    RequestStream(ArrivedRequest request, std::chrono::microseconds readTimeout,
                  std::chrono::microseconds writeTimeout,
                  std::chrono::steady_clock::time_point answerDeadline);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    // Leaves the body's pieces from `offset` to `end` to be sent after the spool.
    void LeaveBody(BodyPieces pieces, std::size_t offset, std::size_t end);
    // What the answer still has to send, for the answer sender.
    UnsentAnswer TakeUnsent();
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Waits for the events at most the time-out and never past `latest`.
    bool Await(short events, std::chrono::microseconds timeout, TimePoint latest) const;
    // Sends what the socket takes of the spool without waiting; false when the connection failed.
    bool Flush();

    int socket_;
    std::string buffered_;
    // The request's length and how much of it was read, from the buffer and then the socket.
    std::size_t length_;
    std::size_t offset_ = 0;
    TimePoint deadline_;
    TimePoint answerDeadline_;
    std::chrono::microseconds readTimeout_;
    std::chrono::microseconds writeTimeout_;
    std::string spool_;
    UnsentAnswer unsent_;
};

}  // namespace brenloch::apps
