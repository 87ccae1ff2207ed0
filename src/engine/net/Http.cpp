/*
 * Runs HTTP requests on one shared libcurl multi handle. Send lets listeners change the request,
 * then wraps it in a Transfer that starts at once. Pump lets libcurl work, and for a finished
 * handle it finds the Transfer and calls Finish, which fails, follows a redirect within the same
 * Transfer, or marks it done. A call moves on only while something keeps pumping. Copies of a call
 * share one Transfer, and its destruction takes the handle away from libcurl.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Strings.h"
#include "engine/data/Encoding.h"

inline namespace engine {
namespace {

constexpr std::size_t MaxBodySize = 8 << 20, MaxHeaders = 200;
constexpr int MaxRedirects = 5;
constexpr long ConnectSeconds = 15;

CURLM* Multi() {
    static const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    return multi.get();
}

// Counts the handles that libcurl is working on: Start raises it, Release lowers it, and a
// followed redirect does both.
int transfersUnderWay = 0;

}

// libcurl holds `this`, the response's address and pointers into the request, so a Transfer must
// stay where it is; the copy operations are deleted for that.
struct HttpCall::Transfer {
    HttpRequest request;
    HttpResponse response;
    bool done = false;

    explicit Transfer(HttpRequest toSend) : request(std::move(toSend)) { Start(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Release(); }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        const char* location = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
        curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &location);
        // The address belongs to the easy handle, so it becomes a string of its own before
        // Redirect releases that handle.
        if (location) return Redirect(location);
        Release();
        done = true;
    }

private:
    void Start() {
        // A zero byte would end the address early in c_str(), and libcurl would then fetch another
        // address than the one checked here.
        if (!IsWebAddress(request.url) || request.url.find('\0') != std::string::npos)
            return Fail("Not an http or https address");
        // An empty "Expect:" stops libcurl from waiting for a go-ahead before it sends a large
        // body. It also gives the list its head, so the appends below need not store the returned
        // pointer.
        headerList.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos) return Fail("A header holds a line break");
            curl_slist_append(headerList.get(), line.c_str());
        }

        easy.reset(curl_easy_init());
        const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PATH_AS_IS, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        set(CURLOPT_HTTPHEADER, headerList.get());
        if (request.method == "POST" || request.method == "PUT") set(CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        // libcurl reads the body from here without copying it, so request.body must stay unchanged
        // until Release.
        if (request.method == "POST" || request.method == "PUT") set(CURLOPT_POSTFIELDS, request.body.data());
        if (UrlOrigin(request.url).starts_with("http://127.0.0.1:")) set(CURLOPT_NOPROXY, "*");
        // On a reused connection that dies, libcurl sends the request again, and the back end would act twice.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, std::max(1L, request.slowBytesPerSecond));
        set(CURLOPT_LOW_SPEED_TIME, std::max(1L, long(request.slowFor.count())));
        set(CURLOPT_TIMEOUT_MS, std::max(1L, long(request.timeLimit.count())));
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, &response);
        set(CURLOPT_WRITEFUNCTION, &TakeBody);
        set(CURLOPT_HEADERDATA, &response);
        set(CURLOPT_HEADERFUNCTION, &TakeHeader);
        curl_multi_add_handle(Multi(), easy.get());
        ++transfersUnderWay;
    }

    // Followed here, because libcurl would take our own headers to any host.
    void Redirect(std::string location) {
        const bool sameOrigin = UrlOrigin(location) == UrlOrigin(request.url);
        // 307 and 308 ask for the same method and body again. Another status, such as 302 after a
        // POST, continues as a plain GET without a body.
        const bool repeatsRequest = response.status == 307 || response.status == 308;
        // Five redirects pass; the sixth fails.
        if (++redirects > MaxRedirects) return Fail("Too many redirects");
        if (repeatsRequest && !sameOrigin && !request.body.empty()) return Fail("A form is not sent to another host");
        // The next hop has only what is left of the time.
        curl_off_t spentMicroseconds = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_TOTAL_TIME_T, &spentMicroseconds);
        // With 600000 ms allowed and 2500000 microseconds spent, 597500 ms are left. Earlier hops
        // have already cut timeLimit, so the time of this one handle is enough.
        const auto timeLeft = request.timeLimit - std::chrono::duration_cast<std::chrono::milliseconds>(
                                                      std::chrono::microseconds(spentMicroseconds));
        if (timeLeft <= std::chrono::milliseconds::zero()) return Fail("Timeout was reached");
        Release();
        if (!sameOrigin) request.headers.clear();
        if (!repeatsRequest)
            request = {.headers = request.headers,
                       .slowBytesPerSecond = request.slowBytesPerSecond,
                       .slowFor = request.slowFor};
        // Set after the assignment above, which puts the default limit back.
        request.timeLimit = timeLeft;
        request.url = std::move(location);
        response = {};
        Start();
    }

    void Fail(const char* error) {
        Release();
        response = {.error = error};
        done = true;
    }

    // A second call finds no handle and does nothing, so the count drops once for each start. The
    // handle leaves the multi handle before it is freed, as libcurl requires.
    void Release() {
        if (!easy) return;
        curl_multi_remove_handle(Multi(), easy.get());
        easy.reset();
        --transfersUnderWay;
    }

    // Taking fewer bytes than were offered ends the transfer with an error. A body of the length that its reply
    // announced is received into one allocation, which is then exactly what a reader takes over.
    static std::size_t TakeBody(char* data, std::size_t, std::size_t size, void* target) {
        auto& response = *static_cast<HttpResponse*>(target);
        std::string& body = response.body;
        if (body.size() + size > MaxBodySize) return 0;
        if (body.empty()) {
            const std::string announced = response.Header("Content-Length");
            std::size_t length = 0;
            // A missing or unreadable length stays 0 and reserves nothing; one that announces 1
            // GiB reserves only MaxBodySize.
            std::from_chars(announced.data(), announced.data() + announced.size(), length);
            body.reserve(std::min(length, MaxBodySize));
        }
        body.append(data, size);
        return size;
    }

    static std::size_t TakeHeader(char* data, std::size_t, std::size_t size, void* target) {
        HttpFields& headers = static_cast<HttpResponse*>(target)->headers;
        const std::string_view line(data, size);
        // The status line "HTTP/1.1 200 OK" and the blank line at the end have no colon and are
        // passed over.
        if (const auto colon = line.find(':'); colon != line.npos)
            headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        return headers.size() > MaxHeaders ? 0 : size;
    }

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> easy{nullptr, curl_easy_cleanup};
    int redirects = 0;
};

HttpForm& HttpForm::Add(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpForm& HttpForm::Add(std::string name, long long value) {
    return Add(std::move(name), std::to_string(value));
}

std::string HttpForm::Encode() const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(UrlEscape(name) + "=" + UrlEscape(value));
    return Join(pairs, "&");
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (ToLower(key) == ToLower(name)) return value;
    return {};
}

bool HttpCall::IsDone() const {
    return transfer->done;
}

const HttpResponse& HttpCall::Response() const {
    return transfer->response;
}

// Copies of a call share one response, so the body is gone for the others too.
std::string HttpCall::TakeBody() const {
    return std::exchange(transfer->response.body, {});
}

Routine HttpCall::Finished(float interval) const {
    // The routine holds the transfer itself, so the wait goes on even when the calls that refer to
    // it are dropped.
    return Poll([held = transfer] { return held->done; }, interval);
}

HttpCall Http::Send(HttpRequest request) {
    OnSending.Raise(request);
    return HttpCall(std::make_shared<HttpCall::Transfer>(std::move(request)));
}

HttpCall Http::Get(std::string url) {
    return Send({.url = std::move(url)});
}

bool Http::IsBusy() {
    return transfersUnderWay > 0;
}

int Http::TransfersUnderWay() {
    return transfersUnderWay;
}

void Http::Pump(int waitMilliseconds) {
    if (!IsBusy()) return;
    if (waitMilliseconds > 0) curl_multi_poll(Multi(), nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        HttpCall::Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish removes the easy handle, and libcurl's message is not valid after that. The
        // result is read as the argument, before Finish runs.
        transfer->Finish(message->data.result);
    }
}

}
