#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "apps/common/PollingThread.h"

namespace brenloch::apps {

// The piece of a body from `offset`, at most `bytes` long; empty when it cannot be read.
using BodyPieces = std::function<std::string(std::size_t offset, std::size_t bytes)>;

// An answer whose worker is done with it while the peer has not taken it all: the bytes written that
// the socket did not take, then the body's pieces from `offset` to `end`.
struct UnsentAnswer {
    int socket = -1;
    std::string pending;
    BodyPieces pieces;
    std::size_t offset = 0;
    std::size_t end = 0;
    // When the peer must have taken the last byte.
    std::chrono::steady_clock::time_point deadline;

    bool done() const { return pending.empty() && offset >= end; }
};

// Sends the unsent answers on one thread of its own as their peers take them, a piece at a time, so a
// reader that takes its answer slowly or never holds a socket and a piece, never a worker. An answer
// not taken by its deadline, whose peer hung up or whose next piece cannot be read is ended short.
// Beyond maxAnswers the answers held longest are ended, so readers cannot use up the descriptors new
// connections need. Thread-safe.
class AnswerSender {
public:
    explicit AnswerSender(std::size_t maxAnswers);
    ~AnswerSender();
    AnswerSender(const AnswerSender&) = delete;
    AnswerSender& operator=(const AnswerSender&) = delete;

    // Takes the answer over and ends its connection once it is sent (at once when stopped).
    void Send(UnsentAnswer answer);
    // Ends the connections still being sent and the thread.
    void Stop();

private:
    void Run();
    // Moves the new answers to the held ones; false once stopping.
    bool TakeNew();
    // Sleeps until a held answer's socket takes bytes, a new answer comes or a deadline passes; for
    // each held answer, whether its socket is ready.
    std::vector<bool> WaitForPeers();

    const std::size_t maxAnswers_;
    std::vector<UnsentAnswer> new_;
    // Owned by the sender's thread.
    std::vector<UnsentAnswer> held_;
    // Last: its thread ends before the rest goes.
    PollingThread loop_;
};

}  // namespace brenloch::apps
