#include "sandbox/Router.h"

namespace sandbox {

void Router::Add(std::string verb, const std::string& pattern, Handler handler) {
    routes.push_back({std::move(verb), Split(pattern, '/'), std::move(handler)});
}

Reply Router::Dispatch(Call& call) const {
    const auto fits = [](const std::string& wanted, const std::string& given) {
        return wanted == "*" || wanted == given;
    };
    for (const Route& route : routes) {
        if (route.verb == call.request.verb && std::ranges::equal(route.pattern, call.path, fits)) {
            return route.handler(call);
        }
    }
    // Not 404, which tells the game that its whole back end is gone.
    throw Refusal{400, "There is no such operation"};
}

}
