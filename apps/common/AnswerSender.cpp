/*
 * Sends the rest of answers that their workers have left, on the one thread that runs Run. Send
 * puts an answer into new_ under the loop's lock and wakes the thread; TakeNew moves it to held_,
 * which only that thread touches. Each round then polls the held sockets, advances the ready ones
 * and ends those finished or past their deadline. The socket is closed here in every case, so the
 * caller of Send must not use it afterwards.
 */
#include "apps/common/AnswerSender.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "apps/common/ConnectionEnd.h"

namespace brenloch::apps {
namespace {

using Clock = std::chrono::steady_clock;

// What a held answer keeps of its body at once.
constexpr std::size_t kPieceBytes = 16 * 1024;

// Sends what the socket takes without waiting; false once the answer is over (sent whole, or ended by
// the peer or an unreadable piece).
bool Advance(UnsentAnswer& answer) {
    // Goes on until the socket takes no more or the answer is over. A body of 40000 bytes is
    // fetched as pieces of 16384, 16384 and 7232, each only when the one before is gone.
    for (;;) {
        if (answer.pending.empty()) {
            if (answer.offset >= answer.end)
                return false;
            answer.pending = answer.pieces(answer.offset, std::min(kPieceBytes, answer.end - answer.offset));
            if (answer.pending.empty())
                return false;
            answer.offset += answer.pending.size();
        }
        const ssize_t sent =
            ::send(answer.socket, answer.pending.data(), answer.pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        // An error that only means "not now" keeps the answer for a later round; any other, such
        // as a peer that hung up, ends it.
        if (sent < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        answer.pending.erase(0, static_cast<std::size_t>(sent));
    }
}

}  // namespace

AnswerSender::AnswerSender(std::size_t maxAnswers)
    : maxAnswers_(std::max<std::size_t>(maxAnswers, 1)), loop_([this] { Run(); }) {}

AnswerSender::~AnswerSender() {
    Stop();
}

void AnswerSender::Send(UnsentAnswer answer) {
    {
        std::lock_guard lock(loop_.mutex());
        if (!loop_.stopping()) {
            new_.push_back(std::move(answer));
            // Answers handed over faster than the thread takes them in: the oldest gives way.
            if (new_.size() > maxAnswers_) {
                EndConnection(new_.front().socket);
                new_.erase(new_.begin());
            }
            loop_.Wake();
            return;
        }
    }
    EndConnection(answer.socket);
}

void AnswerSender::Stop() {
    loop_.Stop();
}

void AnswerSender::Run() {
    while (TakeNew()) {
        const std::vector<bool> ready = WaitForPeers();
        const auto now = Clock::now();
        std::vector<UnsentAnswer> still;
        for (std::size_t i = 0; i < held_.size(); ++i) {
            UnsentAnswer& answer = held_[i];
            if ((ready[i] && !Advance(answer)) || now >= answer.deadline)
                EndConnection(answer.socket);
            else
                still.push_back(std::move(answer));
        }
        held_.swap(still);
    }
    // Send checks stopping() under this same lock, so no answer can enter new_ after this and be
    // left open.
    std::lock_guard lock(loop_.mutex());
    for (const UnsentAnswer& answer : held_)
        EndConnection(answer.socket);
    for (const UnsentAnswer& answer : new_)
        EndConnection(answer.socket);
    held_.clear();
    new_.clear();
}

bool AnswerSender::TakeNew() {
    std::vector<UnsentAnswer> arrived;
    {
        std::lock_guard lock(loop_.mutex());
        if (loop_.stopping())
            return false;
        arrived.swap(new_);
    }
    for (UnsentAnswer& answer : arrived) {
        // What the socket takes at once needs no wait.
        if (Advance(answer))
            held_.push_back(std::move(answer));
        else
            EndConnection(answer.socket);
    }
    // Answers stay in order of arrival, so the surplus is at the front: with 5 held and a limit of
    // 3, the first 2 are ended.
    if (held_.size() > maxAnswers_) {
        const auto oldest = held_.begin() + static_cast<std::ptrdiff_t>(held_.size() - maxAnswers_);
        std::for_each(held_.begin(), oldest,
                      [](const UnsentAnswer& answer) { EndConnection(answer.socket); });
        held_.erase(held_.begin(), oldest);
    }
    return true;
}

std::vector<bool> AnswerSender::WaitForPeers() {
    // Entry 0 is left for the wake-up pipe, so held answer i is at i + 1.
    std::vector<pollfd> polled(1);
    polled.reserve(held_.size() + 1);
    auto nearest = Clock::time_point::max();
    for (const UnsentAnswer& answer : held_) {
        polled.push_back({answer.socket, POLLOUT, 0});
        nearest = std::min(nearest, answer.deadline);
    }
    loop_.Poll(polled, nearest);
    std::vector<bool> ready(held_.size());
    // Hang-ups and errors count as ready too, so that Advance meets the failure and ends the
    // answer.
    for (std::size_t i = 0; i < held_.size(); ++i)
        ready[i] = polled[i + 1].revents != 0;
    return ready;
}

}  // namespace brenloch::apps
