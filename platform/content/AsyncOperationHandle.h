#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/content/ContentOperation.h"
#include "platform/core/async/ScheduledAwaiter.h"
#include "platform/core/async/Task.h"
#include "platform/core/async/WaitCondition.h"

namespace engine {

// A handle to a content operation, shared by copies. A default handle is invalid; reading an invalid
// handle gives an empty, not-done operation.
class AsyncOperationHandleBase {
public:
    AsyncOperationHandleBase() = default;
    explicit AsyncOperationHandleBase(std::shared_ptr<ContentOperation> operation)
        : operation_(std::move(operation)) {}

    bool IsValid() const { return operation_ != nullptr && !operation_->released(); }
    bool isDone() const { return operation_ && operation_->isDone(); }
    float PercentComplete() const { return operation_ ? operation_->progress() : 0.0f; }
    AsyncOperationStatus Status() const {
        return operation_ ? operation_->status() : AsyncOperationStatus::None;
    }
    std::exception_ptr OperationException() const {
        return operation_ ? operation_->operationException() : nullptr;
    }
    DownloadStatus GetDownloadStatus() const {
        return operation_ ? operation_->downloadStatus() : DownloadStatus{};
    }

    // co_await handle (or handle.condition()) from a coroutine or task waits until the operation is done.
    WaitCondition condition() const;
    // Drives the operation to its end within the call (a download included, bounded by the download
    // time-outs) and tells whether it is done: an operation that needs frames to pass (a scene load)
    // is left running, with an error logged.
    bool WaitForCompletion() const;

    const std::shared_ptr<ContentOperation>& operation() const { return operation_; }

private:
    std::shared_ptr<ContentOperation> operation_;
};

// The operation's result lives next to its state; Result() is meaningful once Status() is Succeeded.
template <class TResult>
class TypedContentOperation : public ContentOperation {
public:
    TResult result{};
};

template <class TResult>
class AsyncOperationHandle : public AsyncOperationHandleBase {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<TypedContentOperation<TResult>> operation)
        : AsyncOperationHandleBase(operation), typed_(std::move(operation)) {}

    const TResult& Result() const {
        static const TResult empty{};
        return typed_ ? typed_->result : empty;
    }
    // Result once the operation is driven to its end (see AsyncOperationHandleBase::WaitForCompletion).
    const TResult& WaitForCompletion() const {
        AsyncOperationHandleBase::WaitForCompletion();
        return Result();
    }
    // The result as a task: it completes with Result when the operation succeeds and fails with its
    // OperationException otherwise.
    Task<TResult> AsTask() const { return AwaitResult(*this); }
    const std::shared_ptr<TypedContentOperation<TResult>>& typedOperation() const { return typed_; }

private:
    static Task<TResult> AwaitResult(AsyncOperationHandle handle) {
        co_await handle;
        if (handle.Status() != AsyncOperationStatus::Succeeded)
            std::rethrow_exception(handle.OperationException() != nullptr
                                       ? handle.OperationException()
                                       : std::make_exception_ptr(std::runtime_error("the operation failed")));
        co_return handle.Result();
    }

    std::shared_ptr<TypedContentOperation<TResult>> typed_;
};

}  // namespace engine
