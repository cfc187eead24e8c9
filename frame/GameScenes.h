#pragma once

namespace tidebook {

class SceneLoader;

// Registers the game's three scenes: "Main" (the start), "Empty" and "Ingame".
void RegisterGameScenes(SceneLoader& scenes);

}  // namespace tidebook
