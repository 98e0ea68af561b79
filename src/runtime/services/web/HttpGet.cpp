#include "runtime/services/web/HttpGet.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

namespace runtime {
namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

bool isHttpAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

} // namespace

struct HttpGet::Transfers {
    struct Transfer {
        RequestId id;
        CURL* easy;
        std::string body;
        Done done;
    };

    Transfers() {
        static CurlGlobal global;
        multi = curl_multi_init();
    }
    ~Transfers() {
        for (auto& t : list) {
            curl_multi_remove_handle(multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
        curl_multi_cleanup(multi);
    }

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto& body = static_cast<Transfer*>(user)->body;
        const size_t bytes = size * count;
        body.append(data, std::min(bytes, kMaxBodyBytes - std::min(body.size(), kMaxBodyBytes)));
        return bytes;
    }

    std::unique_ptr<Transfer> take(CURL* easy) {
        const auto it =
            std::find_if(list.begin(), list.end(), [easy](const auto& t) { return t->easy == easy; });
        if (it == list.end()) return nullptr;
        auto transfer = std::move(*it);
        list.erase(it);
        curl_multi_remove_handle(multi, easy);
        return transfer;
    }

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> list;
};

HttpGet::HttpGet(Scheduler& scheduler) : scheduler_(scheduler), transfers_(std::make_unique<Transfers>()) {}

HttpGet::~HttpGet() {
    if (pollTask_) scheduler_.cancel(pollTask_);
}

std::size_t HttpGet::inFlight() const {
    return transfers_->list.size();
}

void HttpGet::deliverLater(Done done, HttpAnswer answer) {
    scheduler_.callAfter(0, [done = std::move(done), answer = std::move(answer)] { done(answer); });
}

HttpGet::RequestId HttpGet::get(const std::string& url, double timeoutMs, Done done) {
    const RequestId id = nextId_++;
    if (!isHttpAddress(url)) {
        deliverLater(std::move(done), {false, 0, {}, "not an http or https address: " + url});
        return id;
    }
    CURL* easy = curl_easy_init();
    auto transfer = std::make_unique<Transfers::Transfer>(Transfers::Transfer{id, easy, {}, std::move(done)});
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, timeoutMs)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfers::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(transfers_->multi, easy);
    transfers_->list.push_back(std::move(transfer));
    if (!pollTask_) pollTask_ = scheduler_.callEvery(kPollMs, [this] { poll(); });
    return id;
}

void HttpGet::cancel(RequestId id) {
    auto& list = transfers_->list;
    const auto it = std::find_if(list.begin(), list.end(), [id](const auto& t) { return t->id == id; });
    if (it == list.end()) return;
    CURL* easy = (*it)->easy;
    transfers_->take(easy);
    curl_easy_cleanup(easy);
}

void HttpGet::poll() {
    int running = 0;
    curl_multi_perform(transfers_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(transfers_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        auto transfer = transfers_->take(easy);
        if (!transfer) continue;
        HttpAnswer answer;
        if (code == CURLE_OK) {
            answer.ok = true;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
            answer.body = std::move(transfer->body);
        } else {
            answer.error = curl_easy_strerror(code);
        }
        curl_easy_cleanup(easy);
        transfer->done(answer);
    }
    if (transfers_->list.empty() && pollTask_) {
        scheduler_.cancel(pollTask_);
        pollTask_ = 0;
    }
}

} // namespace runtime
