#pragma once

#include <string>

namespace brenloch::test {

// A raw TCP connection to a server on 127.0.0.1, for requests no HTTP client would send: the test
// writes the bytes itself. Reads give up after `patience` seconds without a byte. A receive buffer
// size other than 0 sets the socket's own, small for a peer that reads slowly or never.
class LoopbackSocket {
public:
    explicit LoopbackSocket(int port, int patienceSeconds = 5, int receiveBufferBytes = 0);
    ~LoopbackSocket();
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    bool connected() const { return connected_; }
    // False once the peer no longer takes bytes (it closed the connection).
    bool Send(const std::string& text) const;
    // Everything until the peer closes, or until nothing came for the patience.
    std::string ReceiveAll() const;
    // What has arrived, at most `bytes` of it, without waiting.
    std::string ReceiveArrived(std::size_t bytes) const;

private:
    int descriptor_;
    bool connected_ = false;
};

// An HTTP answer as read from the wire; status 0 when none came in time.
struct RawAnswer {
    int status = 0;
    std::string body;
};

// The status and body of a whole answer text ("HTTP/1.1 200 OK\r\n...\r\n\r\nbody").
RawAnswer ParseRawAnswer(const std::string& reply);
// Sends `request` as it stands on a new connection and reads the answer (also one that came before the
// server took the whole request).
RawAnswer SendRawRequest(int port, const std::string& request);

}  // namespace brenloch::test
