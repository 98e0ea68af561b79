#pragma once

#include <utility>

namespace zobolegs {

// A settings field that takes only its first real write: while it holds its initial (empty) value a
// write stores, afterwards writes are ignored without error. In a chain of settings classes the base
// class's constructor, which runs first, therefore decides. Writing the empty value leaves it open.
template <class T> class WriteOnce {
public:
    WriteOnce() = default;
    WriteOnce(const WriteOnce&) = delete;
    WriteOnce& operator=(const WriteOnce&) = delete;

    WriteOnce& operator=(T value) {
        if (value_.empty()) value_ = std::move(value);
        return *this;
    }
    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    bool empty() const { return value_.empty(); }

private:
    T value_{};
};

} // namespace zobolegs
