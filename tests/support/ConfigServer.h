#pragma once
// An HTTP server inside the test process, on 127.0.0.1 and a free port, serving one
// document at /config.json in the chosen mode:
//   Ok       the document
//   NotFound status 404
//   Hang     holds the request until Release() (or the server stops)
//   Garbage  a body that is no JSON document
//   Cut      announces the whole document, sends half of it and closes
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class ConfigServer {
 public:
  enum class Mode { Ok, NotFound, Hang, Garbage, Cut };

  explicit ConfigServer(Mode mode, std::string document = "{\"entries\": {}}")
      : mode_(mode), document_(std::move(document)) {
    server_.Get("/config.json", [this](const httplib::Request&, httplib::Response& res) { Serve(res); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Bound means listening: requests wait in the backlog until the loop runs.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // httplib's stop() does nothing before its loop has started, and the join in the
    // destructor would then wait forever: a test that never reaches the server (its
    // requests cancelled at once) must not outrun the loop's start.
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~ConfigServer() {
    Release();
    server_.stop();
    thread_.join();
  }
  ConfigServer(const ConfigServer&) = delete;
  ConfigServer& operator=(const ConfigServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.json"; }
  int requests() const { return requests_.load(); }
  void SetDocument(std::string document) {
    std::lock_guard lock(mutex_);
    document_ = std::move(document);
  }
  // Lets held requests answer (with the document).
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    wake_.notify_all();
  }

 private:
  void Serve(httplib::Response& res) {
    ++requests_;
    std::unique_lock lock(mutex_);
    switch (mode_) {
      case Mode::Ok: res.set_content(document_, "application/json"); break;
      case Mode::NotFound: res.status = 404; break;
      case Mode::Hang:
        wake_.wait(lock, [this] { return released_; });
        res.set_content(document_, "application/json");
        break;
      case Mode::Garbage: res.set_content("<html>not a document", "text/html"); break;
      case Mode::Cut: {
        const std::string doc = document_;
        res.set_content_provider(doc.size(), "application/json", [doc](size_t offset, size_t, httplib::DataSink& sink) {
          if (offset > 0) return false;  // drop the connection after the first half
          sink.write(doc.data(), doc.size() / 2);
          return true;
        });
        break;
      }
    }
  }

  Mode mode_;
  std::string document_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool released_ = false;
};

}  // namespace testing_support
