/*
 * Checks the title screen and the ad wrapper it creates. The title tests run the scene on a
 * controlled clock and read the list of loaded modules to see when the menu opens, by waiting or
 * by a tap. The wrapper is tested once through the title, where no ad service exists, and once
 * directly against a recording service that can also be told to refuse.
 */
#include "game/mainRoad/MainRoadScene.hpp"

#include "specialized/androidAdMob/AdMobClass.hpp"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace zobolegs;
using ::testing::ElementsAre;

namespace {

class TitleTest : public MainRoadScene {};

TEST_F(TitleTest, WaitedOutItOpensTheMenuASecondAfterTheLaterOfItsAnimationAndItsSpokenTitle) {
    start("title::Initializer");
    ASSERT_THAT(loaded, ElementsAre("title::Initializer"));
    // The animation runs 5 s, the spoken title a little less: the menu follows the animation's end.
    run_.advance(5600);
    // At 5.6 s both the animation and the speech are over, but the menu is due only at about 6 s;
    // the next 600 ms take the clock past that.
    EXPECT_THAT(soundsOn("moduleTaskAudioChannel"), ElementsAre("start titlu.mp3", "end titlu.mp3"));
    EXPECT_EQ(loaded.size(), 1u) << "the second after the animation is not over";
    run_.advance(600);
    EXPECT_THAT(loaded, ElementsAre("title::Initializer", "mod_0_0_0::Initializer"));
}

TEST_F(TitleTest, ATapOnTheSpokenTitleOpensTheMenuAtOnce) {
    start("title::Initializer");
    settle(500);
    tap(500, 350);
    settle();
    EXPECT_THAT(loaded, ElementsAre("title::Initializer", "mod_0_0_0::Initializer"));
}

TEST_F(TitleTest, ItMakesTheRunsAdWrapperWhichFindsNoAdServiceAndSaysSoOnce) {
    // The wrapper is kept in a shared setting, so one left by an earlier test is dropped first;
    // otherwise its creation would not show.
    Defaults::adMobEvF.reset();
    start("title::Initializer");
    EXPECT_TRUE(Defaults::adMobEvF);
    std::vector<std::string> adLines;
    for (const auto& line : debug.lines)
        if (line.starts_with("[AdMobExample]")) adLines.push_back(line);
    EXPECT_THAT(adLines, ElementsAre("[AdMobExample] AdMob is not supported on this platform."));
}

// A device with an ad service, recording what it is asked.
class RecordingAds : public androidAdMob::AdExtension {
public:
    bool isSupported() const override { return true; }
    std::string version() const override { return "7.1"; }
    void initialize(const std::string& id) override { log.push_back("initialize " + id); }
    void setChildDirected(bool on) override { log.push_back(on ? "child-directed" : "general"); }
    void setListener(Listener l) override { listener = std::move(l); }
    void showBanner(Banner, Place) override { log.push_back("banner"); }
    void refreshBanner() override {}
    void destroyBanner() override {}
    void setBannerVisible(bool visible) override {
        // Throws before logging, as a service without a loaded banner might, so a refused call
        // leaves no entry.
        if (refuse) throw std::runtime_error("no banner");
        log.push_back(visible ? "visible" : "hidden");
    }
    void loadInterstitial(const std::string&, bool) override { log.push_back("interstitial"); }
    bool interstitialReady() const override { return false; }
    void showInterstitial() override {}

    std::vector<std::string> log;
    Listener listener;
    bool refuse = false;
};

// The exact log shows the order of the setup calls and that no banner or interstitial was
// requested.
TEST(AdMobClassTest, WithAnAdServiceItSetsItUpOnceForChildrenAndAsksForNoAd) {
    DebugLines debug;
    RecordingAds ads;
    androidAdMob::AdMobClass wrapper(ads);
    EXPECT_THAT(ads.log, ElementsAre("initialize " + androidAdMob::AdMobClass::AD_UNIT_ID, "child-directed"));
    EXPECT_THAT(debug.lines, ElementsAre("[AdMobExample] initializing AdMob...",
                                         "[AdMobExample] AdMob v7.1 Initialized!"));
    // Calls the listener the wrapper registered, as the service would on a failed request.
    ads.listener.adNotReceived("no fill");
    EXPECT_EQ(debug.lines.back(), "[AdMobExample] ERROR receiving ad, reason: 'no fill'");

    // Two toggles return to the starting state, so the flag starts as true. The third call throws
    // inside the service, and the flag must go back to true instead of claiming a change that did
    // not happen.
    wrapper.toggleAdVisibility();
    wrapper.toggleAdVisibility();
    EXPECT_TRUE(wrapper.adIsVisible);
    ads.refuse = true;
    wrapper.toggleAdVisibility();
    EXPECT_TRUE(wrapper.adIsVisible) << "a refused change is undone";
    EXPECT_EQ(debug.lines.back(), "[AdMobExample] cant change visibility - do you have an ad loaded?");
}

} // namespace
