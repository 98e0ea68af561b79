#pragma once

#include "runtime/core/EventDispatcher.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zobolegs {

// A listener added through a visual object: its identity (an (owner, method) pair, or a plain function
// with the id the object handed out) and the way to register it on a dispatcher and take it off again.
class VisualListener {
public:
    template <class Owner> static VisualListener of(Owner* owner, void (Owner::*method)(runtime::Event&)) {
        VisualListener l;
        l.key_ = runtime::methodKey(owner, method);
        l.add_ = [owner, method](runtime::EventDispatcher& d, const std::string& t) {
            d.addEventListener(t, owner, method);
        };
        l.remove_ = [owner, method](runtime::EventDispatcher& d, const std::string& t) {
            d.removeEventListener(t, owner, method);
        };
        return l;
    }
    template <class Owner> static VisualListener of(Owner* owner, void (Owner::*method)()) {
        VisualListener l;
        l.key_ = runtime::methodKey(owner, method);
        l.add_ = [owner, method](runtime::EventDispatcher& d, const std::string& t) {
            d.addEventListener(t, owner, method);
        };
        l.remove_ = [owner, method](runtime::EventDispatcher& d, const std::string& t) {
            d.removeEventListener(t, owner, method);
        };
        return l;
    }
    // A plain function; `id` is its identity (the visual object hands ids out).
    static VisualListener ofFunction(runtime::EventDispatcher::Handler handler, runtime::ListenerId id);

    const runtime::ListenerKey& key() const { return key_; }
    // The id of a plain function, 0 for (owner, method) listeners.
    runtime::ListenerId id() const { return id_; }
    bool sameAs(const VisualListener& other) const { return key_ == other.key_ && id_ == other.id_; }

    void addTo(runtime::EventDispatcher& dispatcher, const std::string& type) const {
        add_(dispatcher, type);
    }
    void removeFrom(runtime::EventDispatcher& dispatcher, const std::string& type) const {
        remove_(dispatcher, type);
    }

private:
    // Holds a plain function; the function is copied before each call so the box may be dropped while
    // it runs (a ready handler that removes itself).
    struct HandlerBox {
        runtime::EventDispatcher::Handler handler;
        void call(runtime::Event& event) {
            const auto running = handler;
            running(event);
        }
    };

    runtime::ListenerKey key_;
    runtime::ListenerId id_ = 0;
    std::shared_ptr<HandlerBox> box_;
    std::function<void(runtime::EventDispatcher&, const std::string&)> add_;
    std::function<void(runtime::EventDispatcher&, const std::string&)> remove_;
};

inline VisualListener VisualListener::ofFunction(runtime::EventDispatcher::Handler handler,
                                                 runtime::ListenerId id) {
    VisualListener l;
    l.box_ = std::make_shared<HandlerBox>(HandlerBox{std::move(handler)});
    HandlerBox* box = l.box_.get();
    l.key_ = runtime::methodKey(box, &HandlerBox::call);
    l.id_ = id;
    l.add_ = [box](runtime::EventDispatcher& d, const std::string& t) {
        d.addEventListener(t, box, &HandlerBox::call);
    };
    l.remove_ = [box](runtime::EventDispatcher& d, const std::string& t) {
        d.removeEventListener(t, box, &HandlerBox::call);
    };
    return l;
}

} // namespace zobolegs
