#include "reusables/ZoboLegs/utils/Utils.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/DisplayEvents.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/SymbolLibrary.hpp"
#include "runtime/display/TextField.hpp"

namespace zobolegs {
namespace {

void stopChildClips(runtime::MovieClip& clip);

// The one-shot "frame built" handler of the deep stop. It is stateless; being one (owner, method) pair,
// a second registration on the same clip before its next frame is ignored.
struct DeepStop {
    void frameConstructed(runtime::Event& event) {
        auto* clip = dynamic_cast<runtime::MovieClip*>(event.currentTarget());
        if (!clip) return;
        clip->removeEventListener(runtime::DisplayEvent::FRAME_CONSTRUCTED, this,
                                  &DeepStop::frameConstructed);
        stopChildClips(*clip);
    }
};

DeepStop& deepStop() {
    static DeepStop handler;
    return handler;
}

void stopChildClips(runtime::MovieClip& clip) {
    // A copy: nothing here should change the children, but the list must not move under us.
    const auto children = clip.children();
    for (const auto& child : children) {
        auto* nested = child->as<runtime::MovieClip>();
        if (!nested) continue;
        nested->stop();
        nested->addEventListener(runtime::DisplayEvent::FRAME_CONSTRUCTED, &deepStop(),
                                 &DeepStop::frameConstructed);
    }
}

std::shared_ptr<runtime::DisplayObject> newOfSameClass(const runtime::DisplayObject& target) {
    if (target.library() && !target.className().empty())
        return target.library()->instantiate(target.className());
    switch (target.kind()) {
    case runtime::DisplayKind::Shape:
        return runtime::Shape::create();
    case runtime::DisplayKind::Bitmap:
        return runtime::Bitmap::create();
    case runtime::DisplayKind::TextField:
        return runtime::TextField::create();
    case runtime::DisplayKind::Container:
        return runtime::DisplayObjectContainer::create();
    case runtime::DisplayKind::Sprite:
        return runtime::Sprite::create();
    case runtime::DisplayKind::MovieClip:
        return runtime::MovieClip::create();
    case runtime::DisplayKind::Stage:
        break;
    }
    throw runtime::Error("Utils.duplicateDisplayObject() : the stage cannot be duplicated.");
}

} // namespace

void Utils::stopClipInDepth(runtime::MovieClip& clip) {
    stopChildClips(clip);
}

std::shared_ptr<runtime::DisplayObject> Utils::duplicateDisplayObject(runtime::DisplayObject& target,
                                                                      bool autoAdd) {
    auto copy = newOfSameClass(target);
    copy->setMatrix(target.matrix());
    // The colour transform: alpha is the only part of it this display tree has.
    copy->setAlpha(target.alpha());
    copy->setFilters(target.filters());
    if (autoAdd && target.parent()) target.parent()->addChild(copy);
    return copy;
}

} // namespace zobolegs
