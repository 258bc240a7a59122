#pragma once

#include <httplib.h>

#include <chrono>
#include <string>

#include "apps/common/RequestGate.h"

namespace brenloch::apps {

// The connection of one arrived request as the HTTP library reads and writes it: first the bytes the
// gate already read, then the socket. A read waits at most the read time-out and never past the
// request's deadline, so the body too must arrive within the request time; a write waits at most the
// write time-out and never past the answer's deadline, so the whole answer must be taken within the
// answer time. Writes go out in what pieces the socket takes, so a slow reader holds no more than the
// piece being sent.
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
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Waits for the events at most the time-out and never past `latest`.
    bool Await(short events, std::chrono::microseconds timeout, TimePoint latest) const;

    int socket_;
    std::string buffered_;
    std::size_t offset_ = 0;
    TimePoint deadline_;
    TimePoint answerDeadline_;
    std::chrono::microseconds readTimeout_;
    std::chrono::microseconds writeTimeout_;
};

}  // namespace brenloch::apps
