#pragma once

#include <string>

namespace tidebook {

class MobileDebugService {
 public:
  // The shipped game reports no call stacks.
  static std::string CallstackString(int /*beforeFrame*/, int /*skipFrame*/) { return ""; }
};

}  // namespace tidebook
