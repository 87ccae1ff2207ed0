#pragma once

#include "engine/Engine.h"
#include "engine/data/Xml.h"
#include "engine/net/Http.h"

// Runs the requests of the SuperRewards client, which has no place in the scene of its own.
class Requests : public Singleton<Requests> {
public:
    // The reply's document element, when XML was asked for and it is well-formed. No other reply is of any use.
    using SuccessCallback = std::function<void(const std::optional<XmlElement>& document)>;

    // A POST when there is a form, else a GET.
    static void MakeRequest(std::string url, std::optional<HttpForm> form, SuccessCallback onSuccess,
                            std::function<void()> onError = {});

private:
    static Routine MakeRequestRoutine(HttpRequest request, SuccessCallback onSuccess, std::function<void()> onError);
};
