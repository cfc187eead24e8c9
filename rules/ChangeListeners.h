#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tidebook {

// Listeners the pages set while they are shown and clear when they close. Notify runs the
// listeners present when it starts, so a listener may clear itself (or another) from inside.
template <typename... Args>
class ChangeListeners {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Listener listener) {
    const Id id = ++last_id_;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void Remove(Id id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  void Notify(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
      if (listener) listener(args...);
    }
  }

 private:
  std::vector<std::pair<Id, Listener>> listeners_;
  Id last_id_ = 0;
};

}  // namespace tidebook
