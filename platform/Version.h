#pragma once

namespace tidebook {

// The release number, set once by the project() line of CMakeLists.txt.
inline constexpr const char* kVersion = TIDEBOOK_VERSION;

}  // namespace tidebook
