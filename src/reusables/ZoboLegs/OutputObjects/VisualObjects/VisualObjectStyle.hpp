#pragma once

#include "runtime/display/Filters.hpp"

#include <string>

namespace runtime {
class DisplayObject;
}

namespace zobolegs {

class VisualObject;

// The looks of one visual object: alpha and filters on its style clip, hand cursor and button mode on
// its usable clip. It remembers the current look and the filters it added itself, and takes exactly
// those off again (found by value), leaving the filters the graphics carry.
class VisualObjectStyle {
public:
    static inline const std::string NORMAL = "VisualObjectStyle_normal";
    static inline const std::string DISABLED = "VisualObjectStyle_disabled";
    static inline const std::string EMPHASIZED = "VisualObjectStyle_emphasized";
    static inline const std::string SELECTED = "VisualObjectStyle_selected";
    static inline const std::string DESELECTED = "VisualObjectStyle_deselected";
    static inline const std::string PRESSED = "VisualObjectStyle_pressed";
    static inline const std::string RELEASED = "VisualObjectStyle_released";
    static inline const std::string CLICKED = "VisualObjectStyle_clicked";
    static inline const std::string UNCLICKED = "VisualObjectStyle_unclicked";

    // Nothing is applied yet; the owner sets the two alphas right after.
    explicit VisualObjectStyle(VisualObject& owner);

    // Applies a look unless it is the current one. Any name becomes the current look; unknown names and
    // EMPHASIZED, PRESSED, RELEASED have no effect of their own.
    void setVisualStyle(const std::string& look);
    // Style clip alpha 1 and this manager's own filters removed.
    void restoreAffectedProperties();
    // Restores, then applies the current look again.
    void refreshVisualStyle();
    const std::string& currentVisualStyle() const { return current_; }

    double disabledAlpha() const { return disabledAlpha_; }
    void setDisabledAlpha(double alpha);
    double enabledAlpha() const { return enabledAlpha_; }
    void setEnabledAlpha(double alpha);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use);

    void unload() { restoreAffectedProperties(); }

    // The blur laid on a whole clip behind an open window: each add appends one more, a remove takes
    // the first equal blur off.
    static void addBackgroundWindowStyle(runtime::DisplayObject& clip);
    static void removeBackgroundWindowStyle(runtime::DisplayObject& clip);
    static const runtime::BlurFilter& backgroundWindowBlur();

    bool blurAdded() const { return blurAdded_; }
    bool rollOverGlowAdded() const { return rollOverGlowAdded_; }
    bool clickGlowAdded() const { return clickGlowAdded_; }

private:
    runtime::DisplayObject* styleClip() const;
    void applyNormal();
    void applyDisabled();
    void setPointerLooks(bool on);
    void addFilter(const runtime::Filter& filter, bool& added);
    void removeFilter(const runtime::Filter& filter, bool& added);

    VisualObject& owner_;
    double disabledAlpha_ = 0.8;
    double enabledAlpha_ = 1;
    bool useHandCursor_ = false;
    bool blurAdded_ = false;
    std::string current_ = NORMAL;
    bool rollOverGlowAdded_ = false;
    bool clickGlowAdded_ = false;
    runtime::BlurFilter blur_;
};

} // namespace zobolegs
