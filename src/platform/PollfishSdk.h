/*
 * Describes starting a survey panel, showing or hiding it, and asking about its survey. Init comes
 * first, and since each start brings one survey, a further one needs another Init.
 */
#pragma once

#include <string>

#include "platform/Service.h"

namespace platform {

// A survey panel that holds one survey from each start.
class PollfishSdk : public Service<PollfishSdk> {
public:
    enum class Position { TopLeft, BottomLeft, TopRight, BottomRight, MiddleLeft, MiddleRight };

    virtual void Init(Position position, int indicatorPadding, const std::string& apiKey, bool debugMode,
                      bool customMode, const std::string& requestId) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsSurveyPresent() const = 0;
    virtual bool IsSurveyCompleted() const = 0;
};

}
