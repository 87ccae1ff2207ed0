#pragma once

#include "engine/Engine.h"

namespace platform {

// What the stand-ins of the ad, offer and survey networks share: they answer after a moment, and a test can have them
// misbehave.
class SampleNetwork : public Component {
public:
    enum class Supply { Available, Nothing, Fails, Silent };
    Supply supply = Supply::Available;

protected:
    explicit SampleNetwork(std::string networkName) : name(std::move(networkName)) {}

    void Record(const std::string& call, const Json& args = Json::Object()) const;
    bool HasOffers() const { return supply == Supply::Available; }
    // A silent network never calls it.
    void Answer(std::function<void()> answer);
    // `onClosed` is called once the game runs again.
    void OpenWall(bool hasSurveys, std::function<void(bool completedAny)> onClosed = {});

    std::string user;

private:
    std::string name;
};

}
