#pragma once

#include <string>
#include <string_view>

namespace runtime {

// The mobile ad service. This platform has none: the support query answers false and every call does
// nothing, so an ad wrapper built on it stays silent. A platform with ads would override it.
class AdService {
public:
    enum class BannerPlace { SmartTop, TopLeft, TopRight, BottomCenter };

    virtual ~AdService() = default;

    virtual bool isSupported() const { return false; }
    virtual std::string version() const { return ""; }
    virtual void initialise(std::string_view /*adUnitId*/) {}
    virtual void setChildDirected(bool /*directedAtChildren*/) {}
    virtual void showBanner(BannerPlace /*place*/) {}
    virtual void refreshBanner() {}
    virtual void destroyBanner() {}
    // false: the service refused (no banner loaded).
    virtual bool setBannerVisible(bool /*visible*/) { return false; }
    virtual void loadInterstitial(std::string_view /*adUnitId*/, bool /*showWhenLoaded*/) {}
    virtual bool interstitialReady() const { return false; }
    virtual void showInterstitial() {}
};

} // namespace runtime
