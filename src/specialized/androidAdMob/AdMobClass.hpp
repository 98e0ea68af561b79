#pragma once

#include "specialized/androidAdMob/AdExtension.hpp"

#include <string>
#include <string_view>

namespace androidAdMob {

// The wrapper of the mobile ad service: made once per run by the title, it sets the service up for a
// game directed at children and offers the banner and full-screen operations. No screen asks it for an
// ad. Where the service is not supported it says so once and does nothing more.
class AdMobClass {
public:
    // The application's ad unit (a build setting).
    static inline const std::string AD_UNIT_ID = "pub-0000000000000000/0000000000";
    static inline const std::string INTERSTITIAL_UNIT_ID = "interstitial ad unit id here";

    explicit AdMobClass(AdExtension& extension = AdExtension::platform());

    void showSmartBanner();
    void showAdTopLeft();
    void showAdTopRight();
    void showAdBottomCenter();
    void refreshAd();
    void destroyAd();
    void toggleAdVisibility();
    void showInterstitialAd();
    void preloadInterstitialAd();
    void showPendingInterstitial();

    bool adIsVisible = true;

private:
    static void log(std::string_view message);
    void showBanner(AdExtension::Banner banner, AdExtension::Place place, std::string_view before,
                    std::string_view after);

    AdExtension& extension_;
};

} // namespace androidAdMob
