/*
 * Wraps a mobile ad service and logs each request and report. AdMobClass is given an AdExtension,
 * sets it up once in its constructor if the service is supported, and afterwards passes banner and
 * interstitial requests straight on. For builds without a service, platform() supplies an
 * implementation that does nothing, so callers need no special case.
 */
#include "specialized/androidAdMob/AdMobClass.hpp"

#include "runtime/core/Log.hpp"

#include <exception>

namespace androidAdMob {

namespace {

// Gives the interface harmless answers. Since interstitialReady() is false,
// showPendingInterstitial() stops at its log line, and since setBannerVisible() does not throw,
// toggling still flips the wrapper's flag.
class NoAdService final : public AdExtension {
public:
    bool isSupported() const override { return false; }
    std::string version() const override { return ""; }
    void initialize(const std::string&) override {}
    void setChildDirected(bool) override {}
    void setListener(Listener) override {}
    void showBanner(Banner, Place) override {}
    void refreshBanner() override {}
    void destroyBanner() override {}
    void setBannerVisible(bool) override {}
    void loadInterstitial(const std::string&, bool) override {}
    bool interstitialReady() const override { return false; }
    void showInterstitial() override {}
};

} // namespace

AdExtension& AdExtension::platform() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid for wrappers that hold on to it.
    static NoAdService none;
    return none;
}

// Keeps a reference only, so the extension must outlive this object.
AdMobClass::AdMobClass(AdExtension& extension) : extension_(extension) {
    // This check is made only here. The other methods call the extension either way and rely on an
    // unsupported one to accept the calls quietly.
    if (!extension_.isSupported()) {
        log("AdMob is not supported on this platform.");
        return;
    }
    log("initializing AdMob...");
    extension_.initialize(AD_UNIT_ID);
    extension_.setChildDirected(true);
    AdExtension::Listener listener;
    // None of these callbacks captures anything, so the extension may keep them longer than this
    // object lives.
    listener.adNotReceived = [](const std::string& reason) {
        log("ERROR receiving ad, reason: '" + reason + "'");
    };
    listener.adReceived = [](bool fullScreen, const std::string& dimensions) {
        // A full-screen ad with dimensions "320x50" is logged as "Received ad:true:320x50".
        log(std::string("Received ad:") + (fullScreen ? "true" : "false") + ":" + dimensions);
    };
    listener.screenPresented = [] { log("Screen Presented."); };
    listener.screenDismissed = [] { log("Screen Dismissed."); };
    listener.leaveApplication = [] { log("Leave Application."); };
    extension_.setListener(std::move(listener));
    log("AdMob v" + extension_.version() + " Initialized!");
}

void AdMobClass::log(std::string_view message) {
    runtime::debugLog("[AdMobExample] " + std::string(message));
}

// Shared by the four banner requests below, which differ only in kind, place and the two log
// texts. The second text means that the request was made, not that a banner is showing; loading
// results come through the listener.
void AdMobClass::showBanner(AdExtension::Banner banner, AdExtension::Place place, std::string_view before,
                            std::string_view after) {
    log(before);
    extension_.showBanner(banner, place);
    log(after);
}

void AdMobClass::showSmartBanner() {
    showBanner(AdExtension::Banner::Smart, AdExtension::Place::TopCenter, "->display smart banner.",
               "Requested show smart banner.");
}

void AdMobClass::showAdTopLeft() {
    showBanner(AdExtension::Banner::Standard, AdExtension::Place::TopLeft, "->display ad top left...",
               "Requested show ad top left.");
}

void AdMobClass::showAdTopRight() {
    showBanner(AdExtension::Banner::Standard, AdExtension::Place::TopRight, "->display ad top right...",
               "Requested show ad top right.");
}

void AdMobClass::showAdBottomCenter() {
    showBanner(AdExtension::Banner::Standard, AdExtension::Place::BottomCenter,
               "->display ad bottom center...", "Requested show ad bottom center.");
}

void AdMobClass::refreshAd() {
    log("Refreshing banner ad.");
    extension_.refreshBanner();
}

void AdMobClass::destroyAd() {
    log("Destroying ad.");
    extension_.destroyBanner();
    log("->ad destroyed");
}

void AdMobClass::toggleAdVisibility() {
    log("Toggle visibility.");
    // The flag is flipped first because the new value is what gets sent. If the service throws, it
    // is flipped back, so it keeps matching the last state accepted: from true it goes to false
    // and, on refusal, to true again.
    adIsVisible = !adIsVisible;
    try {
        extension_.setBannerVisible(adIsVisible);
    } catch (const std::exception&) {
        log("cant change visibility - do you have an ad loaded?");
        adIsVisible = !adIsVisible;
    }
}

void AdMobClass::showInterstitialAd() {
    log("Loading interstitial..");
    // The true asks the service to show the ad by itself once loaded, so no further call is
    // needed.
    extension_.loadInterstitial(INTERSTITIAL_UNIT_ID, true);
    log("Waiting for interstitial to auto-show.");
}

void AdMobClass::preloadInterstitialAd() {
    log("Preoading interstitial..");
    // Uses the same ad unit but only loads it; showPendingInterstitial() has to be called later to
    // put it on screen.
    extension_.loadInterstitial(INTERSTITIAL_UNIT_ID, false);
    log("Waiting for interstitial to preload.");
}

void AdMobClass::showPendingInterstitial() {
    // Nothing is queued when the ad is not ready, so the caller has to try again later.
    if (!extension_.interstitialReady()) {
        log("The interstitial is not yet preloaded!");
        return;
    }
    log("Showing preloaded interstitial.");
    extension_.showInterstitial();
}

} // namespace androidAdMob
