#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/Logger.h"

namespace tidebook {

// The static debug facade. Messages are silent in the shipped game; a failed formatted or
// expression assertion writes one error line to the platform log.
class CDebug {
 public:
  // An assertion given as an expression: the check and the text it was written as.
  struct Condition {
    std::function<bool()> check;
    std::string expression;
  };

  static void Log(std::string_view) {}
  static void Log(std::string_view, const Logger::Arguments&) {}

  static void Assert(bool) {}
  static void Assert(bool, std::string_view) {}
  // Logs "[ASSERT] " + the format filled with the arguments, or "Assert Failure" when the
  // format is not a text.
  static void Assert(bool condition, const TextFormat::Argument& assertStringFormat,
                     const Logger::Arguments& args);
  static void Assert(const Condition& conditionLambda);
};

}  // namespace tidebook

// CDEBUG_ASSERT_EXPR(count > 0): asserts an expression and logs its text when it is false.
#define CDEBUG_ASSERT_EXPR(expression) \
  ::tidebook::CDebug::Assert(::tidebook::CDebug::Condition{[&] { return static_cast<bool>(expression); }, #expression})
