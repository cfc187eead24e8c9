#pragma once

namespace tidebook {

// Registers the view template of every page, popup and the root view under its resource path.
// Done once, before the first book is built (static registration would be dropped by the
// linker for screens nothing else refers to).
class InterfaceViews {
 public:
  static void RegisterAll();
};

}  // namespace tidebook
