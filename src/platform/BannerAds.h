#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "platform/Service.h"

namespace platform {

// A banner over the game. It takes up room on the screen only while it is both loaded and shown.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(const std::vector<std::string>& keywords) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class BannerAds : public Service<BannerAds> {
public:
    static inline const Vec2 MediumRectangle{300, 250};

    // Centred on the bottom edge of the screen.
    virtual std::unique_ptr<BannerView> CreateBottomBanner(const std::string& adUnitId, Vec2 size) = 0;
};

}
