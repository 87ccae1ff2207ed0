#pragma once

#include <functional>

#include "sandbox/Call.h"

namespace sandbox {

// Picks the handler of a request by verb and path. In a pattern, "*" stands for any one segment.
class Router {
public:
    using Handler = std::function<Reply(Call&)>;

    void Get(const std::string& pattern, Handler handler) { Add("GET", pattern, std::move(handler)); }
    void Post(const std::string& pattern, Handler handler) { Add("POST", pattern, std::move(handler)); }
    void Put(const std::string& pattern, Handler handler) { Add("PUT", pattern, std::move(handler)); }

    Reply Dispatch(Call& call) const;

private:
    struct Route {
        std::string verb;
        std::vector<std::string> pattern;
        Handler handler;
    };

    void Add(std::string verb, const std::string& pattern, Handler handler);

    std::vector<Route> routes;
};

}
