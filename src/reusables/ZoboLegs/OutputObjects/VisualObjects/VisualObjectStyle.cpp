/*
 * Turns named looks into alpha, filters and pointer flags on the owner's clips. Changes of look go
 * through setVisualStyle(), while the alpha and cursor setters store their value and then refresh,
 * which strips the effects and applies the current look again. One flag per filter records whether
 * it was added, so repeated looks do not stack it. The window blur functions are static and use
 * none of this state.
 */
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectStyle.hpp"

#include "reusables/ZoboLegs/Defaults/Defaults.hpp"
#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObject.hpp"
#include "reusables/ZoboLegs/utils/Utils.hpp"

#include <algorithm>

namespace zobolegs {

VisualObjectStyle::VisualObjectStyle(VisualObject& owner) : owner_(owner) {}

runtime::DisplayObject* VisualObjectStyle::styleClip() const {
    return owner_.visualStyleMC().get();
}

void VisualObjectStyle::setVisualStyle(const std::string& look) {
    // The current look starts as NORMAL, so asking for NORMAL first changes nothing; a refresh is
    // what applies it then.
    if (look == current_) return;
    if (look == NORMAL) {
        applyNormal();
    } else if (look == DISABLED) {
        applyDisabled();
    } else if (look == SELECTED) {
        addFilter(Defaults::GLOWS.buttonRollover, rollOverGlowAdded_);
    } else if (look == DESELECTED) {
        removeFilter(Defaults::GLOWS.buttonRollover, rollOverGlowAdded_);
    } else if (look == CLICKED) {
        addFilter(Defaults::GLOWS.buttonClicked, clickGlowAdded_);
    } else if (look == UNCLICKED) {
        removeFilter(Defaults::GLOWS.buttonClicked, clickGlowAdded_);
    }
    // Glow looks also replace the current one. After DISABLED, SELECTED, DISABLED the disabled
    // look is applied twice, but the blur's flag keeps it to one blur.
    current_ = look;
}

void VisualObjectStyle::applyNormal() {
    if (auto* clip = styleClip()) clip->setAlpha(enabledAlpha_);
    setPointerLooks(useHandCursor_);
    removeFilter(blur_, blurAdded_);
}

void VisualObjectStyle::applyDisabled() {
    if (auto* clip = styleClip()) clip->setAlpha(disabledAlpha_);
    // The stored cursor setting stays as it is, so the next normal look can bring the pointer
    // back.
    setPointerLooks(false);
    if (disabledAlpha_ != 1) addFilter(blur_, blurAdded_);
}

void VisualObjectStyle::setPointerLooks(bool on) {
    if (const auto content = owner_.content()) {
        content->setUseHandCursor(on);
        content->setButtonMode(on);
    }
}

void VisualObjectStyle::addFilter(const runtime::Filter& filter, bool& added) {
    if (added) return;
    runtime::DisplayObject* clip = styleClip();
    // Leaving before the flag is set lets a later call add the filter once there is a style clip.
    if (!clip) return;
    added = true;
    runtime::FilterList list = clip->filters();
    list.push_back(filter);
    clip->setFilters(std::move(list));
}

void VisualObjectStyle::removeFilter(const runtime::Filter& filter, bool& added) {
    if (!added) return;
    runtime::DisplayObject* clip = styleClip();
    if (!clip) return;
    runtime::FilterList list = clip->filters();
    const auto it = std::ranges::find_if(list, [&](const runtime::Filter& f) {
        // The kinds are compared first, so properties are matched only between filters of the same
        // type.
        return f.index() == filter.index() && Utils::objectPropertiesAreIdentical(f, filter);
    });
    if (it != list.end()) {
        list.erase(it);
        added = false;
    }
    clip->setFilters(std::move(list));
}

void VisualObjectStyle::restoreAffectedProperties() {
    if (auto* clip = styleClip()) clip->setAlpha(1);
    removeFilter(blur_, blurAdded_);
    removeFilter(Defaults::GLOWS.buttonRollover, rollOverGlowAdded_);
    removeFilter(Defaults::GLOWS.buttonClicked, clickGlowAdded_);
}

void VisualObjectStyle::refreshVisualStyle() {
    restoreAffectedProperties();
    // The name is copied and the current look cleared because setVisualStyle() ignores a look
    // equal to the current one. For example, raising the disabled alpha from 0.8 to 1 while
    // disabled removes the blur here, and the reapplied look then leaves it off.
    const std::string look = current_;
    current_.clear();
    setVisualStyle(look);
}

void VisualObjectStyle::setDisabledAlpha(double alpha) {
    disabledAlpha_ = alpha;
    refreshVisualStyle();
}

void VisualObjectStyle::setEnabledAlpha(double alpha) {
    enabledAlpha_ = alpha;
    refreshVisualStyle();
}

void VisualObjectStyle::setUseHandCursor(bool use) {
    useHandCursor_ = use;
    refreshVisualStyle();
}

const runtime::BlurFilter& VisualObjectStyle::backgroundWindowBlur() {
    static const runtime::BlurFilter blur{};
    return blur;
}

// No flag is kept, so each add needs its own remove: after two adds and one remove, one blur
// remains.
void VisualObjectStyle::addBackgroundWindowStyle(runtime::DisplayObject& clip) {
    runtime::FilterList list = clip.filters();
    list.emplace_back(backgroundWindowBlur());
    clip.setFilters(std::move(list));
}

void VisualObjectStyle::removeBackgroundWindowStyle(runtime::DisplayObject& clip) {
    runtime::FilterList list = clip.filters();
    const runtime::BlurFilter& wanted = backgroundWindowBlur();
    const auto it = std::ranges::find_if(list, [&](const runtime::Filter& f) {
        const auto* blur = std::get_if<runtime::BlurFilter>(&f);
        return blur && blur->blurX == wanted.blurX && blur->blurY == wanted.blurY &&
               blur->quality == wanted.quality;
    });
    if (it != list.end()) list.erase(it);
    clip.setFilters(std::move(list));
}

} // namespace zobolegs
