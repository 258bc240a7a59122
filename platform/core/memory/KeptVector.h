#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A working list kept between uses, so that a pass made every frame allocates only while its list still
// grows. Borrowing hands out the kept storage; it comes back emptied, so nothing it held is kept alive. A
// pass started while another has the storage out (from one of its callbacks) gets fresh storage of its
// own, and the storage given back last is the one kept.
template <class T>
class KeptVector {
public:
    class Borrowed {
    public:
        explicit Borrowed(KeptVector& owner) : owner_(owner), items_(std::move(owner.kept_)) {}
        ~Borrowed() {
            items_.clear();
            owner_.kept_ = std::move(items_);
        }
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;

        std::vector<T>& operator*() { return items_; }
        std::vector<T>* operator->() { return &items_; }

    private:
        KeptVector& owner_;
        std::vector<T> items_;
    };

    Borrowed Borrow() { return Borrowed(*this); }
    // Gives the kept storage room for `count` items, so that even the first pass allocates nothing for them.
    void Reserve(std::size_t count) { kept_.reserve(count); }

private:
    std::vector<T> kept_;
};

}  // namespace engine
