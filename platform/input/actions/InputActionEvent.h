#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class InputActionCallbackContext;

// A multicast callback of an input action. Adding returns a handle that removes the handler again. A handler
// may remove itself or others, or disable the action, while the event is being raised: a removed handler is
// not called any more, a handler added meanwhile is called from the next raise on.
class InputActionEvent {
public:
    using Handler = std::function<void(const InputActionCallbackContext&)>;
    using Handle = std::uint64_t;

    Handle Add(Handler handler);
    void Remove(Handle handle);
    Handle operator+=(Handler handler) { return Add(std::move(handler)); }
    void operator-=(Handle handle) { Remove(handle); }
    std::size_t count() const { return handlers_.size(); }

    void Invoke(const InputActionCallbackContext& context) const;

private:
    bool Contains(Handle handle) const;

    std::vector<std::pair<Handle, std::shared_ptr<const Handler>>> handlers_;
    Handle nextHandle_ = 1;
};

}  // namespace engine
