/*
 * Queues connections in waiting_ and has threads running Work serve them in order of arrival. The
 * queue, the threads and the counts are guarded by mutex_, which is released while a connection is
 * served.
 */
#include "apps/common/ConnectionWorkers.h"

#include <algorithm>
#include <system_error>

std::thread ConnectionWorkers::StartThread(std::function<void()> work) {
    return std::thread(std::move(work));
}

ConnectionWorkers::~ConnectionWorkers() {
    Shutdown();
}

bool ConnectionWorkers::Take(std::function<void()> connection, std::function<void()> giveWay) {
    std::lock_guard lock(mutex_);
    // Idle workers may already be spoken for: with 2 idle and 2 connections waiting, a third needs
    // a new thread.
    if (waiting_.size() >= idle_ && threads_.size() < maxThreads_) {
        // Room is made first, so that push_back cannot fail to grow while holding a running
        // thread, whose destruction unjoined would end the program.
        threads_.reserve(threads_.size() + 1);
        try {
            threads_.push_back(start_([this] { Work(); }));
        } catch (const std::system_error&) {
            return false;
        }
    }
    waiting_.push_back({std::move(connection), std::move(giveWay)});
    if (waiting_.size() > std::max<std::size_t>(maxWaiting_, 1)) {
        // Runs with the lock held, so giveWay must not call back into this object.
        waiting_.front().giveWay();
        waiting_.pop_front();
    }
    wake_.notify_one();
    return true;
}

void ConnectionWorkers::Shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void ConnectionWorkers::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        --idle_;
        // Stopping alone does not end a worker; it leaves only once the queue is empty.
        if (waiting_.empty())
            return;
        std::function<void()> connection = std::move(waiting_.front().serve);
        waiting_.pop_front();
        lock.unlock();
        connection();
        lock.lock();
    }
}
