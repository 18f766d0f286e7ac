#include "platform/net/HttpGet.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

#include "engine/MainThreadDispatcher.h"
#include "platform/device/UrlCheck.h"

// The browser's HTTP client (the Emscripten fetch API) behind the same interface as the
// desktop's libcurl one. The browser runs the transfer itself and calls back between
// frames, so no worker thread is needed; the result still reaches the caller through
// the dispatcher, in a frame like any other game code.
namespace platform {

namespace {

// One transfer in flight; the fetch's callbacks own it and free it.
struct Transfer {
  std::shared_ptr<std::atomic<bool>> cancelled;
  HttpGet::Limits limits;
  HttpGet::Done done;
  double startedMs = 0;
};

HttpResult Failure(std::string error) {
  HttpResult r;
  r.error = std::move(error);
  return r;
}

HttpResult ResultOf(const emscripten_fetch_t& fetch, const Transfer& t) {
  HttpResult r;
  r.status = fetch.status;
  if (fetch.status == 0) {
    // The browser says no more than "no answer": a wait as long as the limit is the
    // time-out, anything sooner a refused or unreachable server.
    const bool timedOut = emscripten_get_now() - t.startedMs >= static_cast<double>(t.limits.totalTimeoutMs);
    r.outcome = timedOut ? HttpResult::Outcome::TimedOut : HttpResult::Outcome::Failed;
    r.error = timedOut ? "timed out" : "no answer from the server";
  } else if (fetch.numBytes > t.limits.maxBodyBytes) {
    r.error = "the answer is larger than " + std::to_string(t.limits.maxBodyBytes) + " bytes";
  } else if (fetch.status < 200 || fetch.status > 299) {
    r.error = "HTTP status " + std::to_string(fetch.status);
  } else {
    r.outcome = HttpResult::Outcome::Ok;
    r.body.assign(fetch.data, static_cast<size_t>(fetch.numBytes));
  }
  return r;
}

void Deliver(Transfer* t, HttpResult result) {
  if (!t->cancelled->load()) {
    engine::MainThreadDispatcher::Post(
        [cancelled = t->cancelled, done = std::move(t->done), result = std::move(result)]() mutable {
          if (!cancelled->load() && done) done(std::move(result));
        });
  }
  delete t;
}

void OnFinished(emscripten_fetch_t* fetch) {
  auto* t = static_cast<Transfer*>(fetch->userData);
  HttpResult result = ResultOf(*fetch, *t);
  emscripten_fetch_close(fetch);
  Deliver(t, std::move(result));
}

}  // namespace

// A blocking transfer would stall the page's only thread; the browser has none to give.
HttpResult HttpGet::Fetch(const std::string& url, const Limits&, const std::atomic<bool>&) {
  return Failure("a blocking fetch of " + LoggableUrl(url) + " is not possible in a browser");
}

std::unique_ptr<HttpGet> HttpGet::Start(std::string url, Limits limits, Done done) {
  std::unique_ptr<HttpGet> get(new HttpGet());
  auto cancelled = std::shared_ptr<std::atomic<bool>>(get->shared_, &get->shared_->cancelled);
  auto* t = new Transfer{cancelled, limits, std::move(done), emscripten_get_now()};
  if (!IsWebUrl(url)) {
    Deliver(t, Failure("not an http or https address: " + LoggableUrl(url)));
    return get;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(limits.totalTimeoutMs);
  attr.userData = t;
  attr.onsuccess = &OnFinished;
  attr.onerror = &OnFinished;
  emscripten_fetch(&attr, url.c_str());
  return get;
}

// The transfer runs on; its answer is dropped when it comes.
void HttpGet::Cancel() { shared_->cancelled.store(true); }

// Answers arrive only between frames; nothing here can wait for one.
void HttpGet::Wait() {}

HttpGet::~HttpGet() { Cancel(); }

}  // namespace platform
