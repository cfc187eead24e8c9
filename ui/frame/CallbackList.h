#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tidebook {

// A multicast callback without arguments. Subscribers may unsubscribe (or subscribe others)
// while it is being invoked: each invocation runs the subscribers of the moment it began that
// are still subscribed.
class CallbackList {
 public:
  using Id = int;

  Id Add(std::function<void()> callback) {
    entries_.emplace_back(next_id_, std::move(callback));
    return next_id_++;
  }
  void Remove(Id id) { std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; }); }
  std::size_t Count() const { return entries_.size(); }

  void Invoke() const {
    std::vector<Id> ids;
    for (const auto& entry : entries_) ids.push_back(entry.first);
    for (Id id : ids) {
      for (const auto& entry : entries_) {
        if (entry.first != id) continue;
        std::function<void()> callback = entry.second;
        callback();
        break;
      }
    }
  }

 private:
  Id next_id_ = 1;
  std::vector<std::pair<Id, std::function<void()>>> entries_;
};

}  // namespace tidebook
