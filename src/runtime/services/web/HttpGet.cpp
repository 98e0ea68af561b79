/*
 * Runs HTTP GET requests without blocking, on libcurl's multi interface driven by a repeating
 * scheduler task. get builds an easy handle, puts its Transfer in the list and starts the task if
 * none runs; poll moves the transfers on and takes finished ones out before calling their
 * callback. Requests that cannot start are answered through deliverLater, so get itself never
 * calls `done`. Whoever calls take must free the easy handle afterwards.
 */
#include "runtime/services/web/HttpGet.hpp"

#include "runtime/services/web/CurlLibrary.hpp"

#include <algorithm>
#include <vector>

namespace runtime {
namespace {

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

    explicit Transfers(const CurlLibrary& library) : curl(library), multi(curl.multiInit()) {}
    ~Transfers() {
        for (auto& t : list) {
            // Easy handles leave the multi handle before either is freed, the order libcurl asks
            // for. The callbacks of these transfers are not called.
            curl.multiRemoveHandle(multi, t->easy);
            curl.easyCleanup(t->easy);
        }
        curl.multiCleanup(multi);
    }

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto& body = static_cast<Transfer*>(user)->body;
        const size_t bytes = size * count;
        // Bytes past the cap are dropped but counted as taken, because libcurl fails a transfer
        // when fewer are returned. With a cap of 100 and 90 bytes held, a block of 20 adds 10 and
        // returns 20.
        body.append(data, std::min(bytes, kMaxBodyBytes - std::min(body.size(), kMaxBodyBytes)));
        return bytes;
    }

    std::unique_ptr<Transfer> take(CURL* easy) {
        const auto it =
            std::find_if(list.begin(), list.end(), [easy](const auto& t) { return t->easy == easy; });
        if (it == list.end()) return nullptr;
        auto transfer = std::move(*it);
        list.erase(it);
        curl.multiRemoveHandle(multi, easy);
        return transfer;
    }

    // Must stay declared before multi: members are set in this order, and multi is made by a call
    // through curl.
    const CurlLibrary& curl;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> list;
};

// The transfers, and libcurl under them, are set up at the first request.
HttpGet::HttpGet(Scheduler& scheduler) : scheduler_(scheduler) {}

HttpGet::~HttpGet() {
    if (pollTask_) scheduler_.cancel(pollTask_);
}

std::size_t HttpGet::inFlight() const {
    return transfers_ ? transfers_->list.size() : 0;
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
    if (!transfers_) {
        const CurlLibrary* curl = CurlLibrary::get();
        if (!curl) {
            deliverLater(std::move(done), {false, 0, {}, "no HTTP library (libcurl) on this system"});
            return id;
        }
        transfers_ = std::make_unique<Transfers>(*curl);
    }
    const CurlLibrary& curl = transfers_->curl;
    CURL* easy = curl.easyInit();
    if (!easy || !transfers_->multi) {
        if (easy) curl.easyCleanup(easy);
        deliverLater(std::move(done), {false, 0, {}, "libcurl cannot start a transfer"});
        return id;
    }
    auto transfer = std::make_unique<Transfers::Transfer>(Transfers::Transfer{id, easy, {}, std::move(done)});
    curl.easySetopt(easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status comes back as the answer.
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl reads 0 as no time limit, so a value below 1 ms becomes 1 ms.
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, timeoutMs)));
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Transfers::write);
    // libcurl keeps this address; the Transfer sits behind a unique_ptr, so it stays put when the
    // list grows or shifts.
    curl.easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl.multiAddHandle(transfers_->multi, easy);
    transfers_->list.push_back(std::move(transfer));
    if (!pollTask_) pollTask_ = scheduler_.callEvery(kPollMs, [this] { poll(); });
    return id;
}

void HttpGet::cancel(RequestId id) {
    if (!transfers_) return;
    auto& list = transfers_->list;
    const auto it = std::find_if(list.begin(), list.end(), [id](const auto& t) { return t->id == id; });
    if (it == list.end()) return;
    // Copied first, since take erases the entry the iterator points to. `done` is dropped with the
    // transfer, uncalled.
    CURL* easy = (*it)->easy;
    transfers_->take(easy);
    transfers_->curl.easyCleanup(easy);
}

void HttpGet::poll() {
    const CurlLibrary& curl = transfers_->curl;
    int running = 0;
    curl.multiPerform(transfers_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl.multiInfoRead(transfers_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Handle and result are copied before take, because removing the handle from multi ends
        // the life of the message.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        auto transfer = transfers_->take(easy);
        if (!transfer) continue;
        HttpAnswer answer;
        // CURLE_OK means an answer came, whatever its status: a 404 gives ok true and status 404.
        if (code == CURLE_OK) {
            answer.ok = true;
            curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &answer.status);
            answer.body = std::move(transfer->body);
        } else {
            answer.error = curl.easyStrerror(code);
        }
        curl.easyCleanup(easy);
        // The transfer has left the list and its handle is freed by now, so `done` may itself call
        // get or cancel.
        transfer->done(answer);
    }
    // Tested after the callbacks, so a get made inside one keeps the task running.
    if (transfers_->list.empty() && pollTask_) {
        scheduler_.cancel(pollTask_);
        pollTask_ = 0;
    }
}

} // namespace runtime
