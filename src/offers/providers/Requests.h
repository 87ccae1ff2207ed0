#pragma once

#include <variant>

#include "engine/Engine.h"
#include "engine/data/Xml.h"
#include "engine/net/Http.h"

// Runs the requests of the SuperRewards client, which has no place in the scene of its own.
class Requests : public Singleton<Requests> {
public:
    // The document element when the address asks for XML, else JSON. What cannot be read is a missing JSON value.
    using Reply = std::variant<Json, XmlElement>;
    using SuccessCallback = std::function<void(const Reply& reply)>;

    // Runs the routine on a host that is made when it is first needed.
    static void Run(Routine routine);
    // A POST when there is a form, else a GET.
    static Routine MakeRequestRoutine(std::string url, std::optional<HttpForm> form, SuccessCallback onSuccess,
                                      std::function<void()> onError = {});
};
