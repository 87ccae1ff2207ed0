/*
 * Declares the builders of the general screens and dialogs. Each adds its nodes under the given
 * canvas and returns the root for the caller to keep.
 */
#pragma once

#include "engine/Forward.h"

namespace scene {

Node& BuildLoadingScreen(Node& canvas);
Node& BuildPrivacyPolicy(Node& canvas);
Node& BuildExitDialog(Node& canvas);
Node& BuildForceUpdateDialog(Node& canvas);
Node& BuildNoInternetDialog(Node& canvas);
Node& BuildRatingDialog(Node& canvas);
Node& BuildNameDialog(Node& canvas);
Node& BuildMessageDialog(Node& canvas);
Node& BuildWaitingSpinner(Node& canvas);
Node& BuildSplitOverlay(Node& canvas);

}
