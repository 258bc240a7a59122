#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/video/decoding/DecodedFrame.h"

namespace engine {

// The pictures a decoding worker has ready for the main thread, a few at most: the worker waits while
// the queue is full, and tells when it has no more (at the end of the file or on an error).
class FrameQueue {
public:
    // `storage`: pixel storage of an earlier queue, for the first pictures.
    explicit FrameQueue(std::size_t capacity, std::vector<std::vector<std::uint8_t>> storage = {})
        : spare_(std::move(storage)), capacity_(capacity) {}

    // Worker: adds a picture, waiting while the queue is full; false once the reader has closed it (the
    // picture's storage is kept then).
    bool Push(DecodedFrame frame);
    // Worker: no more pictures follow; `error` says why decoding stopped early, empty at the end.
    void Finish(std::string error);

    // Reader: the time of the oldest picture, without waiting; none when the queue is empty.
    std::optional<double> FrontTime();
    // Reader: waits until a picture is there or the worker has finished; true when a picture is there.
    bool WaitForFront();
    // Reader: takes the oldest picture; the queue must not be empty.
    DecodedFrame Pop();
    // Reader: true while the worker decodes nothing: it has finished, or waits for room for a picture.
    bool workerHalted();
    // Reader: true once the worker has finished and every picture is taken.
    bool drained();
    // Reader: the worker's reason for stopping early; empty while it decodes and after a clean end.
    std::string error();
    // Reader: no more pictures are wanted; a waiting Push returns false.
    void Close();

    // Reader: gives the storage of a picture shown or skipped back, for a later picture.
    void Recycle(std::vector<std::uint8_t> storage);
    // Worker: storage given back for the next picture; empty when there is none.
    std::vector<std::uint8_t> TakeStorage();
    // Once the worker has stopped: the storage given back and that of the pictures not taken, for the
    // queue of a later worker.
    std::vector<std::vector<std::uint8_t>> TakeAllStorage();

private:
    // With the lock held.
    void KeepSpare(std::vector<std::uint8_t> storage);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<DecodedFrame> frames_;
    std::vector<std::vector<std::uint8_t>> spare_;
    std::size_t capacity_;
    bool finished_ = false;
    bool closed_ = false;
    bool waitingForRoom_ = false;
    std::string error_;
};

}  // namespace engine
