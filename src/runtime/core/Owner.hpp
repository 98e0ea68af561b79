#pragma once

#include "runtime/core/OwnerScope.hpp"

#include <memory>
#include <string>

namespace runtime {

// The base of whatever registers or starts things and is later unloaded (visual and audio objects,
// controllers, screens, modules). It owns the scope that records all of it, and the one unload rule:
//  - an unload runs once; later calls find nothing to do (unloaded() tells);
//  - the owner stays alive to the end of the current event turn, so a handler that unloads its own
//    owner (or drops the last reference to it) finishes safely;
//  - the scope ends: every listener recorded is removed, every task cancelled, every held playback,
//    tween or load stopped; nothing recorded fires afterwards.
// A destroyed owner ends its scope as well, unloaded or not.
//
// The owner-bound helpers record in the scope with the owner as listener or task holder:
//   listen(source, type, &Self::method)   callLater(ms, fn)   callEvery(ms, fn)
class Owner {
public:
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    bool unloaded() const { return unloaded_; }
    OwnerScope& scope() { return scope_; }
    const OwnerScope& scope() const { return scope_; }

    template <class Self>
    void listen(EventDispatcher& source, const std::string& type, void (Self::*method)(Event&)) {
        scope_.listen(source, type, static_cast<Self*>(this), method);
    }
    template <class Self>
    void listen(EventDispatcher& source, const std::string& type, void (Self::*method)()) {
        scope_.listen(source, type, static_cast<Self*>(this), method);
    }
    ListenerId listen(EventDispatcher& source, const std::string& type, EventDispatcher::Handler handler) {
        return scope_.listen(source, type, std::move(handler));
    }
    template <class Self>
    void unlisten(EventDispatcher& source, const std::string& type, void (Self::*method)(Event&)) {
        scope_.unlisten(source, type, static_cast<Self*>(this), method);
    }
    template <class Self>
    void unlisten(EventDispatcher& source, const std::string& type, void (Self::*method)()) {
        scope_.unlisten(source, type, static_cast<Self*>(this), method);
    }
    TaskId callLater(double delayMs, std::function<void()> fn) {
        return scope_.callLater(delayMs, std::move(fn));
    }
    TaskId callEvery(double intervalMs, std::function<void()> fn) {
        return scope_.callEvery(intervalMs, std::move(fn));
    }

protected:
    Owner() = default;

    // The first step of an unload: false when the owner is unloaded already. Otherwise marks it
    // unloaded, keeps `self` (the owner's own shared pointer, when it has one) to the end of the turn
    // and ends the scope. The owner then releases its parts and sends its last notices.
    bool beginUnload(std::shared_ptr<const void> self);
    // The same for an owner that is shared-owned through enable_shared_from_this: beginUnload(this).
    template <class Self>
    requires requires(Self* s) { s->weak_from_this(); }
    bool beginUnload(Self* self) {
        return beginUnload(std::shared_ptr<const void>(self->weak_from_this().lock()));
    }

private:
    OwnerScope scope_;
    bool unloaded_ = false;
};

// Keeps `object` until the current event turn ends, when a Runtime exists (the one place that does).
void keepUntilEndOfTurn(std::shared_ptr<const void> object);

} // namespace runtime
