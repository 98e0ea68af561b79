/*
 * Checks how the look manager changes a clip's alpha, filters and hand cursor as an object is
 * disabled, locked, selected, clicked, refreshed or unloaded. Most tests act on an adopted square
 * through the fixture's object or its exposed style, then read the result back from the clip.
 * Looks share the clip's filter list with filters the graphic brought along, so the tests count
 * equal filters to show what is added, removed or left alone. The last two load a file to see what
 * settings made before readiness do once the content arrives.
 */
#include "VisualTestSupport.hpp"

#include "reusables/ZoboLegs/OutputObjects/VisualObjects/VisualObjectStyle.hpp"
#include "runtime/core/Error.hpp"

#include <gtest/gtest.h>

using namespace visualtest;

namespace {

// Exposes the look manager, as derived classes (buttons) use it.
class StyledVisual : public VisualObject {
public:
    using VisualObject::VisualObject;
    // Dereferences the manager without a check, so it is for use while the object still has one;
    // the tests call it before unload.
    VisualObjectStyle& style() { return *_visualObjectStyle; }
};

class VisualStyle : public VisualTest {
protected:
    // Declared before the object because members are initialised in declaration order and the
    // object's record needs the clip.
    std::shared_ptr<runtime::MovieClip> clip = squareOnStage();
    std::shared_ptr<StyledVisual> vo =
        VisualObject::make<StyledVisual>(VisualObjectInitializer::create(clip));

    // Matches by equality, so a filter is counted when its values equal the wanted one, whoever
    // added it.
    int count(const runtime::Filter& wanted) const {
        return int(std::ranges::count(clip->filters(), wanted));
    }
    int blurs() const { return count(runtime::BlurFilter{}); }
    int rollOverGlows() const { return count(Defaults::GLOWS.buttonRollover); }
    int clickGlows() const { return count(Defaults::GLOWS.buttonClicked); }
};

TEST_F(VisualStyle, NormalAndDisabledLooks) {
    vo->setUseHandCursor(true);
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_TRUE(clip->useHandCursor() && clip->buttonMode());
    EXPECT_EQ(blurs(), 0);

    vo->disable();
    EXPECT_DOUBLE_EQ(clip->alpha(), 0.8);
    EXPECT_EQ(blurs(), 1);
    EXPECT_FALSE(clip->useHandCursor() || clip->buttonMode());

    vo->enable();
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_EQ(blurs(), 0);
    EXPECT_TRUE(clip->buttonMode());

    // Locked while enabled shows the disabled look too.
    vo->lockInput();
    EXPECT_DOUBLE_EQ(clip->alpha(), 0.8);
    vo->unlockInput();
    EXPECT_EQ(clip->alpha(), 1);
}

TEST_F(VisualStyle, DisabledAlphaOfOneDropsTheBlur) {
    vo->setUseHandCursor(true);
    vo->disable();
    ASSERT_EQ(blurs(), 1);
    // Acts on the current look and on later ones: the blur already on the clip goes at once, and
    // the disable after the next enable adds none. The hand cursor stays off, as the object is
    // still disabled.
    vo->setDisabledAlpha(1);
    EXPECT_EQ(blurs(), 0) << "removed at once";
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_FALSE(clip->useHandCursor() || clip->buttonMode()) << "still the disabled look";
    vo->enable();
    vo->disable();
    EXPECT_EQ(blurs(), 0);
}

TEST_F(VisualStyle, GlowLooks) {
    auto& style = vo->style();
    style.setVisualStyle(VisualObjectStyle::SELECTED);
    style.setVisualStyle(VisualObjectStyle::SELECTED);
    EXPECT_EQ(rollOverGlows(), 1) << "the same look twice adds one glow";

    // PRESSED does not get in the way of removing the roll-over glow: DESELECTED takes away the
    // one that SELECTED added before it.
    style.setVisualStyle(VisualObjectStyle::PRESSED);
    style.setVisualStyle(VisualObjectStyle::DESELECTED);
    EXPECT_EQ(rollOverGlows(), 0);
    style.setVisualStyle(VisualObjectStyle::SELECTED);
    style.setVisualStyle(VisualObjectStyle::DESELECTED);
    style.setVisualStyle(VisualObjectStyle::RELEASED);
    style.setVisualStyle(VisualObjectStyle::DESELECTED);
    EXPECT_EQ(rollOverGlows(), 0) << "nothing to remove, nothing changes";

    // NORMAL resets alpha from 0.3 to 1 but does not clear the glow, so the roll-over glow is
    // still on the clip when the next step begins.
    style.setVisualStyle(VisualObjectStyle::SELECTED);
    clip->setAlpha(0.3);
    style.setVisualStyle(VisualObjectStyle::NORMAL);
    EXPECT_EQ(rollOverGlows(), 1) << "the normal look leaves glows alone";
    EXPECT_EQ(clip->alpha(), 1);

    // A refresh puts back only what the current look adds.
    style.setVisualStyle(VisualObjectStyle::CLICKED);
    EXPECT_EQ(clickGlows(), 1);
    // The refresh rebuilds from the current look, CLICKED, so the roll-over glow left from
    // SELECTED disappears while the click glow stays at exactly one.
    vo->refreshVisualStyle();
    EXPECT_EQ(rollOverGlows(), 0);
    EXPECT_EQ(clickGlows(), 1);
    style.setVisualStyle(VisualObjectStyle::UNCLICKED);
    EXPECT_EQ(clickGlows(), 0);
}

TEST_F(VisualStyle, HandCursorWaitsForTheNormalLook) {
    vo->disable();
    // Asked for while disabled, the hand cursor is remembered and not shown; enable then applies
    // it.
    vo->setUseHandCursor(true);
    EXPECT_FALSE(clip->useHandCursor() || clip->buttonMode());
    vo->enable();
    EXPECT_TRUE(clip->useHandCursor() && clip->buttonMode());
}

TEST_F(VisualStyle, UnloadRestoresTheClipButKeepsTheGraphicsOwnFilters) {
    auto own = squareOnStage(0, 0, "own");
    own->setAlpha(0.5);
    const runtime::BlurFilter carried{8, 8, 2};
    own->setFilters({carried});
    auto styled = VisualObject::make<StyledVisual>(VisualObjectInitializer::create(own));
    styled->disable();
    styled->style().setVisualStyle(VisualObjectStyle::CLICKED);
    styled->unload();
    // Unload sets alpha to 1, not back to the 0.5 the clip had before adoption. The disabled blur
    // and the click glow are gone, and the carried blur is the one filter left.
    EXPECT_EQ(own->alpha(), 1);
    EXPECT_EQ(own->filters(), runtime::FilterList{carried});
}

TEST_F(VisualStyle, AGivenStyleClipTakesTheLooks) {
    auto states = runtime::MovieClip::create();
    clip->addChild(states);
    auto record = VisualObjectInitializer::create(clip);
    record->setVisualStyleMC(states);
    auto other = VisualObject::create(record);
    other->disable();
    EXPECT_DOUBLE_EQ(states->alpha(), 0.8);
    // Null is refused with an error, and the style clip set earlier stays in place.
    EXPECT_THROW(other->setVisualStyleMC(nullptr), runtime::Error);
    EXPECT_EQ(other->visualStyleMC(), states);
}

TEST_F(VisualStyle, BackgroundWindowBlur) {
    // Unlike the selected look, this blur stacks: two adds and one removal leave one. The second
    // of the two removals below finds nothing to take and does no harm.
    VisualObjectStyle::addBackgroundWindowStyle(*clip);
    VisualObjectStyle::addBackgroundWindowStyle(*clip);
    VisualObjectStyle::removeBackgroundWindowStyle(*clip);
    EXPECT_EQ(blurs(), 1);
    VisualObjectStyle::removeBackgroundWindowStyle(*clip);
    VisualObjectStyle::removeBackgroundWindowStyle(*clip);
    EXPECT_TRUE(clip->filters().empty());

    // The disabled blur equals the background blur: either removal takes the first, one remains.
    vo->disable();
    VisualObjectStyle::addBackgroundWindowStyle(*clip);
    VisualObjectStyle::removeBackgroundWindowStyle(*clip);
    EXPECT_EQ(blurs(), 1);
}

TEST_F(VisualStyle, AlphasBeforeReadinessTakeEffectAtReadiness) {
    auto file = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    // The getter returns the new value right away, while the content takes the alpha and the hand
    // cursor when the load finishes.
    file->setEnabledAlpha(0.6);
    file->setUseHandCursor(true);
    EXPECT_EQ(file->enabledAlpha(), 0.6);
    settle();
    EXPECT_DOUBLE_EQ(file->content()->alpha(), 0.6);
    EXPECT_TRUE(file->content()->buttonMode());
}

TEST_F(VisualStyle, LockedBeforeReadinessKeepsTheNormalLook) {
    auto file = VisualObject::create(fileRecord("panel.anim", containerOnStage()));
    // Locking after readiness dims the clip to 0.8, but a lock set before it leaves alpha at 1.
    // The lock itself still holds, as the first input controller stays disabled.
    file->lockInput();
    settle();
    EXPECT_TRUE(file->enabled());
    EXPECT_EQ(file->content()->alpha(), 1);
    EXPECT_FALSE(file->inputControllers()[0]->enabled());
}

} // namespace
