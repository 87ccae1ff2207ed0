#pragma once

#include "engine/Forward.h"

namespace scene {

// Each gives the panel's root.
Node& BuildPreOfferwall(Node& canvas);
Node& BuildUniversalOfferwall(Node& canvas);
Node& BuildVideoWall(Node& canvas);
Node& BuildOfferReward(Node& canvas);
Node& BuildVideoBoost(Node& canvas);
Node& BuildNoOffer(Node& canvas);
Node& BuildOfferwallVerification(Node& canvas);

// The six lists of single providers, hidden. No screen leads to them.
void BuildProviderOfferwalls(Node& canvas);

void BuildSurveySign(Node& map);
void BuildGameOfferChest(Node& map);

void BuildSampleWall(Node& standIns);
void BuildSampleAds(Node& standIns);

}
