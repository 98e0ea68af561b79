#pragma once

#include <functional>
#include <string>

namespace androidAdMob {

// The device's mobile ad service, as the ad wrapper asks it. A build without such a service (every
// desktop one) answers that it is not supported, and the wrapper then asks nothing more.
class AdExtension {
public:
    enum class Banner { Smart, Standard };
    enum class Place { TopCenter, TopLeft, TopRight, BottomCenter };

    // What the service reports on its own.
    struct Listener {
        std::function<void(const std::string& reason)> adNotReceived;
        std::function<void(bool fullScreen, const std::string& dimensions)> adReceived;
        std::function<void()> screenPresented;
        std::function<void()> screenDismissed;
        std::function<void()> leaveApplication;
    };

    virtual ~AdExtension() = default;
    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual void initialize(const std::string& adUnitId) = 0;
    virtual void setChildDirected(bool on) = 0;
    virtual void setListener(Listener listener) = 0;
    virtual void showBanner(Banner banner, Place place) = 0;
    virtual void refreshBanner() = 0;
    virtual void destroyBanner() = 0;
    // Raises an exception when the service refuses (no banner loaded).
    virtual void setBannerVisible(bool visible) = 0;
    virtual void loadInterstitial(const std::string& adUnitId, bool showWhenLoaded) = 0;
    virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    // This build's service: none.
    static AdExtension& platform();
};

} // namespace androidAdMob
