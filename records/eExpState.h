/*
 * Names which way a level moved, with Default for neither up nor down.
 */
#pragma once

namespace tidebook {

enum class eExpState { LevelUp = 0, Default = 1, LevelDown = 2 };

}  // namespace tidebook
