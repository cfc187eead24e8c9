/*
 * Orders log severities so that filters can compare them numerically.
 */
#pragma once

namespace tidebook {

enum class ELogLevel { Log = 0, Warning = 1, Error = 2, Fatal = 3, None = 4 };

}  // namespace tidebook
