#include "platform/desktop/networks/SampleNetwork.h"

#include "platform/desktop/CallLog.h"
#include "platform/desktop/networks/SampleWall.h"

namespace platform {

void SampleNetwork::Record(const std::string& call, const Json& args) const {
    CallLog::Record(name, call, args);
}

void SampleNetwork::Answer(std::function<void()> answer) {
    // The supply is checked at the time of asking; an answer already queued still arrives if the
    // network falls silent afterwards.
    if (supply != Supply::Silent) Invoke(std::move(answer), 0.2f);
}

void SampleNetwork::OpenWall(bool hasSurveys, std::function<void(bool)> onClosed) {
    const auto afterResume = Guarded([this, onClosed](bool completedAny) {
        if (onClosed) Invoke([onClosed, completedAny] { onClosed(completedAny); }, 0);
    });
    SampleWall::Instance->Open({name, user, hasSurveys, afterResume});
}

}
