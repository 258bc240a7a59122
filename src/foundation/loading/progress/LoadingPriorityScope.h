#pragma once

#include "platform/core/app/Application.h"

namespace brenloch {

// Raises (or lowers) the background loading priority for as long as it lives: the constructor saves
// the current priority and sets the new one, Dispose (or the destructor) puts the saved one back once.
class LoadingPriorityScope {
public:
    explicit LoadingPriorityScope(engine::ThreadPriority priority);
    ~LoadingPriorityScope();
    LoadingPriorityScope(const LoadingPriorityScope&) = delete;
    LoadingPriorityScope& operator=(const LoadingPriorityScope&) = delete;

    void Dispose();

private:
    engine::ThreadPriority saved_;
    bool disposed_ = false;
};

}  // namespace brenloch
