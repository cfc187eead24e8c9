#pragma once

#include <string>
#include <vector>

namespace tidebook {

class World;

// Reads the shown view tree as a player sees it and names what looks broken: two texts on top of
// each other, a text covered by a surface drawn over it, a text that spills out of its box or is
// cut by its parent, text under the 24 px floor, a touch target under 88 px, and a text or a touch
// target that reaches past the canvas (the desk's wood may run on). Views fading, sliding or
// playing a clip in or out are judged once they have settled. Whatever lies under a surface
// spanning the whole canvas (the desk, the night overlay) is behind it and not judged.
class LayoutAudit {
 public:
  static constexpr float kMinTextSize = 24.0f;
  static constexpr float kMinTouchTarget = 88.0f;

  // One line per problem, each naming the objects by their paths; empty when all is well.
  static std::vector<std::string> Run(const World& world);
};

}  // namespace tidebook
