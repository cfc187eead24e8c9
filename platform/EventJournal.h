#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace tidebook {

// Stands in for the analytics and attribution services: every event becomes one JSON line
// appended to a file in the app folder. With an endpoint, each line is also POSTed from a
// background thread, so a slow network never holds up a frame; lines that fail to send stay
// in the file only.
class EventJournal {
 public:
  EventJournal(std::string file_name, std::string endpoint);
  EventJournal(const EventJournal&) = delete;
  EventJournal& operator=(const EventJournal&) = delete;
  ~EventJournal();

  // Appends {"<key>":value,"time":<ms>,"app_version":...} as one line.
  void Record(const std::string& key, const std::string& value);
  const std::string& FileName() const { return file_name_; }

 private:
  void SendLoop();

  std::string file_name_;
  std::string endpoint_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> outbox_;
  bool stopping_ = false;
  std::thread sender_;
};

}  // namespace tidebook
