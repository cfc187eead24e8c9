#pragma once

#include <string>

namespace tidebook {

// A view template found by its resource path; instances are made from it one at a time.
struct ViewTemplate {
  std::string path;

  bool Empty() const { return path.empty(); }
};

}  // namespace tidebook
