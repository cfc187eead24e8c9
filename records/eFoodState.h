#pragma once

namespace tidebook {

// The ration a sailor gets today.
enum class eFoodState { None = 0, Half = 1, Normal = 2, Double = 3 };

}  // namespace tidebook
