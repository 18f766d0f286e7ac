/*
 * Runs a blocking curl transfer on a worker thread and posts its result to the main thread. Start
 * launches the worker, which calls Fetch and then queues the callback. The cancel flag lives in a
 * shared block owned jointly by the request, the worker and the queued callback, so the callback
 * can still read it after the request is destroyed.
 */
#include "platform/net/HttpGet.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "engine/MainThreadDispatcher.h"
#include "platform/device/UrlCheck.h"

namespace platform {

namespace {

// State of one transfer, kept on Fetch's stack. Both curl callbacks receive a pointer to it, which
// stays valid because curl_easy_perform returns before Fetch does.
struct Transfer {
  std::string body;
  size_t maxBodyBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancelled = nullptr;
};

// Checks the limit before appending, so the body stays within maxBodyBytes. With a limit of 10 and
// 8 bytes held, a chunk of 2 is accepted and a chunk of 3 is refused.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->body.size() + n > t->maxBodyBytes) {
    t->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  t->body.append(data, n);
  return n;
}

// A non-zero return makes curl abort the transfer. Relaxed order is enough because the flag
// publishes no other data.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancelled->load(std::memory_order_relaxed) ? 1 : 0;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Outcome and status keep their defaults, Failed and 0.
HttpResult Failure(std::string error) {
  HttpResult r;
  r.error = std::move(error);
  return r;
}

}  // namespace

HttpResult HttpGet::Fetch(const std::string& url, const Limits& limits, const std::atomic<bool>& cancelled) {
  if (!IsWebUrl(url)) return Failure("not an http or https address: " + LoggableUrl(url));
  // Start has already done this, but Fetch is public and can be called without it.
  InitCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) return Failure("the HTTP client could not start");
  Transfer t;
  t.maxBodyBytes = limits.maxBodyBytes;
  t.cancelled = &cancelled;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Redirects could lead to another scheme; a config server has no reason to redirect.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM: we are not the main thread
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  // Curl skips the progress callback by default. Without this line OnProgress would not run and a
  // cancel could not interrupt the transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  const CURLcode code = curl_easy_perform(curl);
  HttpResult r;
  // Must be read before the cleanup frees the handle.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  curl_easy_cleanup(curl);
  // The order matters: an oversized body also ends with a curl error, so tooLarge is tested first
  // to keep the clearer message. The status counts only once the transfer itself succeeded; a 302
  // fails here because redirects are not followed.
  if (code == CURLE_OPERATION_TIMEDOUT) {
    r.outcome = HttpResult::Outcome::TimedOut;
    r.error = "timed out";
  } else if (t.tooLarge) {
    r.error = "the answer is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = curl_easy_strerror(code);
  } else if (r.status < 200 || r.status > 299) {
    r.error = "HTTP status " + std::to_string(r.status);
  } else {
    r.outcome = HttpResult::Outcome::Ok;
    r.body = std::move(t.body);
  }
  return r;
}

std::unique_ptr<HttpGet> HttpGet::Start(std::string url, Limits limits, Done done) {
  std::unique_ptr<HttpGet> get(new HttpGet());
  InitCurlOnce();
  get->worker_ = std::thread([shared = get->shared_, url = std::move(url), limits, done = std::move(done)]() mutable {
    HttpResult result = Fetch(url, limits, shared->cancelled);
    // Cancelled requests drop their result here and again on the main thread, where
    // Cancel also runs, so a callback never follows a Cancel.
    if (!shared->cancelled.load()) {
      engine::MainThreadDispatcher::Post(
          [shared, done = std::move(done), result = std::move(result)]() mutable {
            if (!shared->cancelled.load() && done) done(std::move(result));
          });
    }
  });
  return get;
}

// Only raises the flag and returns; the worker may still be running afterwards.
void HttpGet::Cancel() { shared_->cancelled.store(true); }

// The join makes the thread no longer joinable, so a second call returns at once.
void HttpGet::Wait() {
  if (worker_.joinable()) worker_.join();
}

HttpGet::~HttpGet() {
  // Cancelling first keeps the join from waiting for the whole transfer.
  Cancel();
  Wait();
}

}  // namespace platform
