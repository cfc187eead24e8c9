#pragma once

namespace tidebook {

// The text language of the game, as stored in the system record.
enum class eLanguage { Korean = 0, English = 1 };

}  // namespace tidebook
