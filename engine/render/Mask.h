#pragma once

#include "engine/core/Component.h"

namespace tidebook {

// Clips the children of its object to the object's rectangle, for drawing and for the pointer
// (scroll areas, the page in the book).
class Mask : public Component {};

}  // namespace tidebook
