#pragma once

#include "engine/Forward.h"

// What the integrations give to the screens of other features. The caller places the node that it gets back.
namespace scene {

inline constexpr float NativeAdPanelWidth = 480;
inline constexpr float NativeAdPanelHeight = 96;

// Shows an ad, or else the app of the day, or else nothing at all.
Node& BuildNativeAdPanel(Node& parent);

// 200 by 56.
Node& BuildSignInButton(Node& parent);

}
