/*
 * Appends each event to a local file and then, when an endpoint is set, hands the same text to a
 * sender thread through a queue. Record() does the file write on the caller's thread; SendLoop()
 * takes lines one at a time in the order queued. The mutex guards the queue and the stop flag,
 * while the file name and endpoint stay fixed after construction.
 */
#include "platform/EventJournal.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/AppFolder.h"
#include "platform/DeviceSettings.h"
#include "platform/PlatformLog.h"

namespace tidebook {

namespace {

long long NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// One write() of a whole line on an O_APPEND file: a reader never sees half a line.
void AppendLine(const std::string& path, const std::string& line) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    PlatformLog::Warning("cannot open " + path + " for events");
    return;
  }
  const std::string with_newline = line + "\n";
  if (::write(fd, with_newline.data(), with_newline.size()) != static_cast<ssize_t>(with_newline.size())) {
    PlatformLog::Warning("cannot append an event to " + path);
  }
  ::close(fd);
}

void Post(const std::string& endpoint, const std::string& body) {
  CURL* curl = curl_easy_init();
  if (!curl) return;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  curl_easy_setopt(curl, CURLOPT_URL, endpoint.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // libcurl keeps only the pointer, so body has to outlive the transfer; it does, because the
  // perform call below blocks.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  // Keeps libcurl from using signals for its timeouts, which would not suit a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  const CURLcode result = curl_easy_perform(curl);
  if (result != CURLE_OK) PlatformLog::Info(std::string("event not sent: ") + curl_easy_strerror(result));
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
}

}  // namespace

EventJournal::EventJournal(std::string file_name, std::string endpoint)
    : file_name_(std::move(file_name)), endpoint_(std::move(endpoint)) {
  // Started in the constructor body, when the mutex, queue and flag that SendLoop() uses already
  // exist.
  if (!endpoint_.empty()) sender_ = std::thread(&EventJournal::SendLoop, this);
}

// Stops the sender and waits for it. Lines still queued are not sent, and a POST under way can
// hold up the join until its 10 second limit.
EventJournal::~EventJournal() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (sender_.joinable()) sender_.join();
}

void EventJournal::Record(const std::string& key, const std::string& value) {
  nlohmann::ordered_json line;
  line[key] = value;
  line["time"] = NowMilliseconds();
  line["app_version"] = DeviceSettings::Instance().ApplicationVersion();
  const std::string text = line.dump();
  try {
    AppendLine(AppFolder::Path() + file_name_, text);
  } catch (const std::exception& failure) {
    PlatformLog::Warning(std::string("event not recorded: ") + failure.what());
  }
  if (endpoint_.empty()) return;
  {
    std::lock_guard lock(mutex_);
    outbox_.push_back(text);
  }
  wake_.notify_one();
}

void EventJournal::SendLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !outbox_.empty(); });
    if (stopping_) return;
    const std::string body = std::move(outbox_.front());
    outbox_.pop_front();
    // Posting happens without the lock, so Record() can queue more lines while the network is
    // slow.
    lock.unlock();
    Post(endpoint_, body);
    lock.lock();
  }
}

}  // namespace tidebook
