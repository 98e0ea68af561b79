#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace runtime {

// A flag that lives exactly as long as its owner; weak references watch it. It also counts the
// listeners its owner has on dispatchers: an owner destroyed with listeners left behind is a fault that
// debug builds report (listenersLeftBehind).
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
#ifndef NDEBUG
    ~Lifetime();
#endif

    std::weak_ptr<const void> watch() const {
        return alive_;
    }
    // The count of listeners the owner has on live dispatchers (kept by the dispatchers).
    std::weak_ptr<std::size_t> listenerCount() const {
        return alive_;
    }

private:
    std::shared_ptr<std::size_t> alive_ = std::make_shared<std::size_t>(0);
};

// Debug builds: called when an owner is destroyed with `count` listeners still on dispatchers. The
// default writes it to the debug output and aborts; a handler replaces that (a test of the check).
void listenersLeftBehind(std::size_t count);
using ListenersLeftHandler = std::function<void(std::size_t count)>;
ListenersLeftHandler setListenersLeftHandler(ListenersLeftHandler handler);

// A non-owning handle that tells whether its object still exists. T must expose `lifetime()`.
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object)
        : object_(object), alive_(object ? object->lifetime().watch() : std::weak_ptr<const void>{}) {}

    T* get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakRef(); }
    bool operator==(const WeakRef& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> alive_;
};

} // namespace runtime
