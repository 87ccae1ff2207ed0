/*
 * Runs the HTTP client against small local servers that echo a request, or redirect, stall or
 * break off as its path and query ask. Fetch sends a request and pumps the client on the test's
 * thread until the call is done. The echo shows what really went out, such as the path as written
 * or a credential that was left behind. The later tests time slow replies against two limits: one
 * on lack of progress and one on the whole call.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/net/Http.h"

namespace {

// Answers with what it was sent, or misbehaves as the path asks.
class Server {
public:
    Server() {
        const auto answer = [](const httplib::Request& request, httplib::Response& response) {
            // The wait comes before the redirect, so a query can ask for both:
            // "/?wait=800&as=302&to=/trickle" sleeps for 800 ms and then sends the client on.
            if (request.has_param("wait"))
                std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.get_param_value("wait"))));
            if (request.has_param("to"))
                return response.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("as")));
            if (request.path == "/loop") return response.set_redirect("/loop");
            // At 9 MiB this is more than the client accepts.
            if (request.path == "/huge") return response.set_content(std::string(9 << 20, 'x'), "text/plain");
            // Promises 1 MiB but sends two bytes every quarter of a second, so data keeps coming
            // at a rate that leads nowhere.
            if (request.path == "/trickle")
                return response.set_content_provider(1 << 20, "text/plain", [](auto, auto, auto& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                    return sink.write("xx", 2);
                });
            // 96 KiB at 32 KiB a second: a slow link, but one that makes progress.
            if (request.path == "/steady")
                return response.set_content_provider(96 << 10, "text/plain", [](auto, auto, auto& sink) {
                    // The twelve pieces take about three seconds in all.
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                    return sink.write(std::string(8 << 10, 's').data(), 8 << 10);
                });
            // Promises 100 bytes, writes 4 and then returns false, which breaks off the reply.
            if (request.path == "/cut")
                return response.set_content_provider(100, "text/plain",
                                                     [](auto, auto, auto& sink) { return !sink.write("half", 4); });
            response.status = request.path == "/refused" ? 403 : 200;
            // Sends the key back, so that a test can tell whether it arrived.
            response.set_header("X-Key", request.get_header_value("auth-key"));
            response.set_content(request.method + " " + request.target + " " + request.body, "text/plain");
        };
        server.Get(".*", answer).Post(".*", answer).Put(".*", answer);
        // The port is bound before the thread starts, because the system picks the number and base
        // needs it.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Server() {
        // Stopping makes the listening thread return; joining it first would wait forever.
        server.stop();
        thread.join();
    }

    std::string base;

private:
    httplib::Server server;
    std::thread thread;
};

HttpResponse Fetch(const HttpRequest& request) {
    const HttpCall call = Http::Send(request);
    // The number of tries is bounded, so a call that never finishes can't hang the tests.
    for (int tries = 0; !call.IsDone() && tries < 10'000; ++tries) Http::Pump(5);
    return call.Response();
}

const HttpFields Credential{{"auth-key", "secret"}};

TEST(HttpClient, SendsThePathAndTheFormAsWritten) {
    const Server server;
    const auto reply =
        Fetch({"PUT", server.base + "//a/../b", Credential, HttpForm().Add("z", "a&b c").Add("n", -1).Encode()});
    // The double slash and the ".." arrive untouched, so the client doesn't tidy paths. In the
    // form a space becomes %20 and not a plus.
    EXPECT_EQ(reply.body, "PUT //a/../b z=a%26b%20c&n=-1");
    // The server wrote "X-Key": header names are looked up without regard to case.
    EXPECT_EQ(reply.Header("x-key"), "secret");

    const auto refusal = Fetch({.url = server.base + "/refused"});
    // A 403 is an error, but the server did answer, so it doesn't count as a network error.
    EXPECT_TRUE(refusal.IsError());
    EXPECT_FALSE(refusal.IsNetworkError());
}

TEST(HttpClient, TakesNoCredentialAndNoFormToAnotherHost) {
    // Both servers run on one address with different ports, so a different port is enough to count
    // as another host.
    const Server home, other;
    EXPECT_EQ(Fetch({"GET", home.base + "/?as=302&to=/here", Credential}).Header("X-Key"), "secret");

    const auto away = Fetch({"POST", home.base + "/?as=302&to=" + other.base + "/there", Credential, "password=1"});
    // The 302 turned the POST into a GET without a form. The space at the end is where the echo
    // would have put the body.
    EXPECT_EQ(away.body, "GET /there ");
    EXPECT_EQ(away.Header("X-Key"), "");
    // A 307 asks for the same method and form again, so the call fails rather than pass the form
    // on.
    EXPECT_TRUE(Fetch({"POST", home.base + "/?as=307&to=" + other.base, Credential, "password=1"}).IsNetworkError());
}

TEST(HttpClient, AnythingButAWholeWebReplyIsANetworkError) {
    const Server server;
    // The temporary server stops at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = Server().base;
    for (const std::string& url :
         {std::string(), std::string("file:///etc/passwd"), closedPort, server.base + "/cut", server.base + "/huge",
          server.base + "/loop", server.base + "/?as=302&to=file:///etc/passwd"}) {
        const auto reply = Fetch({.url = url});
        EXPECT_TRUE(reply.IsNetworkError() && reply.body.empty() && !reply.error.empty()) << url;
    }
    // A line break in a value would start a header of its own, so the request fails as a whole.
    EXPECT_TRUE(Fetch({"GET", server.base, {{"auth-key", "a\r\nX-Forged: 1"}}}).IsNetworkError());
    // The returned call is dropped at once, and that alone must end the request.
    Http::Get(server.base);
    EXPECT_FALSE(Http::IsBusy());
}

TEST(HttpClient, AReplyThatMakesNoProgressEndsAfterAWhileAndASlowOneIsTakenWhole) {
    // A feed of a few megabytes on a link of 50 KB a second takes about a minute.
    EXPECT_GT(HttpRequest().timeLimit, std::chrono::seconds(3'000'000 / 50'000) * 2);

    const Server server;
    using Steady = std::chrono::steady_clock;
    // The while is made short, so that the test is quick; the overall limit stays as it is. The transfer's rate is
    // measured once a second, so a while of one second would end a transfer before its rate is known.
    const auto fetch = [&](const std::string& path) {
        return Fetch({.url = server.base + path, .slowFor = std::chrono::seconds(2)});
    };
    // The second path checks that the limit also holds for the reply after a redirect.
    for (const std::string path : {"/trickle", "/?as=302&to=/trickle"}) {
        const auto start = Steady::now();
        const auto reply = fetch(path);
        const auto took = Steady::now() - start;
        EXPECT_TRUE(reply.IsNetworkError() && reply.body.empty()) << path;
        // The lower bound leaves 100 ms for coarse timers. The upper one leaves room for a rate
        // that is measured once a second.
        EXPECT_GE(took, std::chrono::milliseconds(1900)) << path;
        EXPECT_LT(took, std::chrono::milliseconds(4000)) << path;
    }

    const auto start = Steady::now();
    const auto slow = fetch("/?as=302&to=/steady");
    EXPECT_GT(Steady::now() - start, std::chrono::milliseconds(2500)) << "longer than the while";
    EXPECT_EQ(slow.status, 200);
    EXPECT_EQ(slow.body.size(), 96u << 10);
}

TEST(HttpClient, AReplyThatTricklesEndsAtTheTimeLimitAcrossRedirects) {
    const Server server;
    using Steady = std::chrono::steady_clock;
    // The limit covers the whole call. Were it to start anew at the redirect, the call would take
    // 800 + 1500 = 2300 ms and break the upper bound of 2200.
    for (const std::string path : {"/trickle", "/?wait=800&as=302&to=/trickle", "/?wait=800&as=307&to=/trickle"}) {
        const auto start = Steady::now();
        const auto reply = Fetch({.url = server.base + path, .timeLimit = std::chrono::milliseconds(1500)});
        const auto took = Steady::now() - start;
        EXPECT_TRUE(reply.IsNetworkError() && reply.body.empty()) << path;
        EXPECT_GE(took, std::chrono::milliseconds(1400)) << path;
        EXPECT_LT(took, std::chrono::milliseconds(2200)) << path;
    }
}

}
