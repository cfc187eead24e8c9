/*
 * Registers builder callbacks under slash-separated paths and checks what instantiating a path
 * yields: a new object under the given parent, or null with nothing left in the tree. One layer
 * object collects the results of successive calls, so the closing child count depends on the calls
 * before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/ViewRegistry.h"
#include "engine/core/World.h"

namespace tidebook {
namespace {

TEST(ViewRegistry, BuildsByPathAndGivesNoneForUnknownOrFailingViews) {
  ViewRegistry registry;
  registry.Register("Prefabs/UI/Popup/Popup_Test", [](GameObject& view) { view.CreateChild("Close"); });
  registry.Register("Prefabs/UI/Popup/Popup_Broken", [](GameObject& view) {
    view.CreateChild("Half");
    throw std::runtime_error("missing part");
  });
  World world;
  GameObject& layer = world.CreateObject("layer1");

  GameObject* popup = registry.Instantiate("Prefabs/UI/Popup/Popup_Test", world, &layer);
  ASSERT_NE(popup, nullptr);
  // The last path segment becomes the object's name.
  EXPECT_EQ(popup->name(), "Popup_Test");
  EXPECT_EQ(popup->parent(), &layer);
  EXPECT_NE(popup->FindChild("Close"), nullptr);
  // Every instantiation is a fresh view.
  EXPECT_NE(registry.Instantiate("Prefabs/UI/Popup/Popup_Test", world, &layer), popup);

  EXPECT_EQ(registry.Instantiate("Prefabs/UI/Popup/Popup_Nothing", world), nullptr);
  EXPECT_EQ(registry.Instantiate("Prefabs/UI/Popup/Popup_Broken", world, &layer), nullptr);
  EXPECT_EQ(layer.FindChild("Popup_Broken"), nullptr);
  // The two Popup_Test views remain; Popup_Broken had already gained a child when its builder
  // threw, yet adds nothing here.
  EXPECT_EQ(layer.children().size(), 2u);
}

}  // namespace
}  // namespace tidebook
