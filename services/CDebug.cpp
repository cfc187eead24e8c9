/*
 * Writes failed assertions to the platform log as errors and then returns, so the caller carries
 * on.
 */
#include "services/CDebug.h"

#include "platform/PlatformLog.h"

namespace tidebook {

void CDebug::Assert(bool condition, const TextFormat::Argument& assertStringFormat,
                    const Logger::Arguments& args) {
  if (condition) return;
  const auto* format = std::get_if<std::string>(&assertStringFormat);
  PlatformLog::Error("[ASSERT] " + (format ? TextFormat::FormatList(*format, args) : std::string("Assert Failure")));
}

void CDebug::Assert(const Condition& conditionLambda) {
  // An empty check counts as a failure, and testing it first avoids calling an empty function,
  // which would throw.
  if (conditionLambda.check && conditionLambda.check()) return;
  PlatformLog::Error(TextFormat::Format("[ASSERT] {0}", conditionLambda.expression));
}

}  // namespace tidebook
