#pragma once

#include <memory>

namespace runtime {

// A flag that lives exactly as long as its owner; weak references watch it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<const void> watch() const { return alive_; }

private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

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
