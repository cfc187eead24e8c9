#pragma once

namespace tidebook {

// How far the player has read the summary of the voyage that ended last: the crew's share, the
// level changes, then the free port. A story closed on it reopens at the first part unread.
enum class eVoyageEndSeen { Nothing = 0, CrewShare = 1, LevelUps = 2, FreePort = 3 };

}  // namespace tidebook
