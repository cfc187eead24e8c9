/*
 * Tears down a world while a component's destroy hook destroys another root object, and counts the
 * hooks that ran through one shared integer.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {
namespace {

// Destroys another root when its own object goes, as an open drop-down list does.
class DestroysPartner : public Component {
 public:
  explicit DestroysPartner(GameObject*& partner, int& destroyed) : partner_(&partner), destroyed_(&destroyed) {}
  void OnDestroy() override {
    ++*destroyed_;
    if (*partner_) gameObject().world().Destroy(**partner_);
  }

 private:
  GameObject** partner_;
  int* destroyed_;
};

class Counts : public Component {
 public:
  explicit Counts(int& destroyed) : destroyed_(&destroyed) {}
  void OnDestroy() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

TEST(World, TeardownSurvivesHooksThatDestroyOtherRoots) {
  // Both variables outlive the inner scope, because the hooks reach them through pointers while
  // the world is being destroyed.
  int destroyed = 0;
  GameObject* partner = nullptr;
  {
    World world;
    world.CreateObject("owner").AddComponent<DestroysPartner>(partner, destroyed);
    // The component on "owner" keeps the address of this variable, so it sees the list although it
    // was added earlier.
    partner = &world.CreateObject("list");
    partner->AddComponent<Counts>(destroyed);
    world.CreateObject("later").AddComponent<Counts>(destroyed);
  }
  // One hook each for owner, list and later; running the list's hook twice would give 4.
  EXPECT_EQ(destroyed, 3);
}

}  // namespace
}  // namespace tidebook
