#pragma once

namespace tidebook {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;
};

// Position, scale and rotation, plus the rectangle fields the interface lays out with.
// Positions are in the logical 1920x1080 canvas, relative to the parent's pivot.
struct Transform {
  Vector2 position;
  Vector2 scale{1.0f, 1.0f};
  float rotation_degrees = 0.0f;
  Vector2 size;
  Vector2 anchor{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
};

}  // namespace tidebook
