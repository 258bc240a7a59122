/*
 * Swaps the application-wide background loading priority and restores it.
 */
#include "src/foundation/loading/progress/LoadingPriorityScope.h"

namespace brenloch {

LoadingPriorityScope::LoadingPriorityScope(engine::ThreadPriority priority)
    : saved_(engine::Application::backgroundLoadingPriority()) {
    engine::Application::SetBackgroundLoadingPriority(priority);
}

LoadingPriorityScope::~LoadingPriorityScope() {
    Dispose();
}

void LoadingPriorityScope::Dispose() {
    // Keeps the destructor from writing the saved value again after an explicit Dispose, which
    // would overwrite a priority set since.
    if (disposed_)
        return;
    disposed_ = true;
    engine::Application::SetBackgroundLoadingPriority(saved_);
}

}  // namespace brenloch
