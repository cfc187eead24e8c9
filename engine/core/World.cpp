/*
 * Owns the object tree through two root lists and runs its frame. Tick takes one snapshot of
 * component pointers and uses it for the Start, Update and routine passes. Destroy moves an object
 * to a holding list instead of freeing it, which keeps those pointers valid until FlushDestroyed
 * ends the frame. Activity is checked again before each call, since an earlier call may have
 * switched the component off.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <limits>

namespace tidebook {

namespace {

// Per thread: the simulator plays stories on several threads, each in a world of its own.
thread_local World* current_world = nullptr;

// False means only that the visitor asked to stop; a destroyed or inactive object returns true, so
// its subtree is skipped while its siblings are still visited.
bool VisitTree(GameObject& object, const std::function<bool(GameObject&)>& visitor) {
  if (object.IsDestroyed() || !object.activeSelf()) return true;
  if (!visitor(object)) return false;
  // Children may be added during a visit; walk by index.
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    if (!VisitTree(*object.children()[i], visitor)) return false;
  }
  return true;
}

std::unique_ptr<GameObject> TakeFrom(std::vector<std::unique_ptr<GameObject>>& roots,
                                     const GameObject& root) {
  auto it = std::find_if(roots.begin(), roots.end(),
                         [&](const auto& owned) { return owned.get() == &root; });
  if (it == roots.end()) return nullptr;
  std::unique_ptr<GameObject> taken = std::move(*it);
  roots.erase(it);
  return taken;
}

}  // namespace

World::World() : previous_current_(current_world) { current_world = this; }

World::~World() {
  // Hooks run during teardown may destroy other roots: walk copies, not the live lists.
  std::vector<std::unique_ptr<GameObject>> scene = std::move(scene_roots_);
  std::vector<std::unique_ptr<GameObject>> persistent = std::move(persistent_roots_);
  // The local lists free their objects after the body ends, so every root is marked before the
  // first one is freed.
  for (auto& root : scene) root->MarkDestroyed();
  for (auto& root : persistent) root->MarkDestroyed();
  if (current_world == this) current_world = previous_current_;
}

World* World::Current() { return current_world; }

GameObject& World::CreateObject(std::string name) {
  scene_roots_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  return *scene_roots_.back();
}

void World::Destroy(GameObject& object) {
  if (object.IsDestroyed()) return;
  // Marking comes before detaching, so the hooks run while the object still has its place in the
  // tree.
  object.MarkDestroyed();
  std::unique_ptr<GameObject> owned =
      object.parent() ? object.parent()->DetachChild(object) : DetachRoot(object);
  if (owned) destroyed_.push_back(std::move(owned));
}

void World::DontDestroyOnLoad(GameObject& object) {
  // Survival belongs to whole roots: passing a child keeps its root and everything under it.
  const GameObject& root = object.Root();
  if (IsPersistentRoot(root)) return;
  if (auto owned = TakeFrom(scene_roots_, root)) persistent_roots_.push_back(std::move(owned));
}

bool World::IsPersistentRoot(const GameObject& root) const {
  return std::any_of(persistent_roots_.begin(), persistent_roots_.end(),
                     [&](const auto& owned) { return owned.get() == &root; });
}

std::unique_ptr<GameObject> World::DetachRoot(GameObject& root) {
  if (auto owned = TakeFrom(persistent_roots_, root)) return owned;
  return TakeFrom(scene_roots_, root);
}

void World::AdoptRoot(std::unique_ptr<GameObject> root, bool persistent) {
  (persistent ? persistent_roots_ : scene_roots_).push_back(std::move(root));
}

GameObject* World::Find(std::string_view name) const {
  GameObject* found = nullptr;
  VisitActive([&](GameObject& object) {
    if (object.name() == name) found = &object;
    return found == nullptr;
  });
  return found;
}

void World::VisitActive(const std::function<bool(GameObject&)>& visitor) const {
  // Persistent roots come first, so Find prefers a surviving object to a scene object of the same
  // name.
  for (const auto* roots : {&persistent_roots_, &scene_roots_}) {
    // The size is read again at each step, so a root appended by the visitor is reached too.
    for (std::size_t i = 0; i < roots->size(); ++i) {
      if (!VisitTree(*(*roots)[i], visitor)) return;
    }
  }
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> roots;
  roots.reserve(scene_roots_.size() + persistent_roots_.size());
  for (const auto* layer : {&scene_roots_, &persistent_roots_}) {
    for (const auto& root : *layer) {
      if (!root->IsDestroyed()) roots.push_back(root.get());
    }
  }
  return roots;
}

void World::DestroySceneObjects() {
  // The list is taken out before any hook runs, so objects a hook creates land in the emptied list
  // and stay for the next scene.
  std::vector<std::unique_ptr<GameObject>> leaving = std::move(scene_roots_);
  scene_roots_.clear();
  for (auto& root : leaving) {
    root->MarkDestroyed();
    destroyed_.push_back(std::move(root));
  }
}

void World::CollectLiveComponents(std::vector<Component*>& out) const {
  VisitActive([&](GameObject& object) {
    for (const auto& component : object.components()) out.push_back(component.get());
    return true;
  });
}

void World::RequestWakeAt(double game_seconds) {
  // The earliest request wins: 12.5, 9.0 and 11.0 leave 9.0.
  if (wake_at_ == 0.0 || game_seconds < wake_at_) wake_at_ = game_seconds;
}

double World::SecondsUntilWanted() const {
  if (frame_requested_) return 0.0;
  if (wake_at_ == 0.0) return std::numeric_limits<double>::infinity();
  // With the clock at 10.0 and a wake time of 12.5 this gives 2.5; a time already past gives 0.
  return std::max(0.0, wake_at_ - clock_.ElapsedSeconds());
}

void World::Tick(double delta_seconds) {
  clock_.Advance(delta_seconds);
  frame_requested_ = false;
  wake_at_ = 0.0;
  // Loading comes before the snapshot, so components built by the factory can start and update in
  // this same tick.
  scenes_.Process(*this);
  // A load finishes on a later frame, and a new scene is new on screen.
  if (scenes_.IsLoading()) RequestFrame();

  std::vector<Component*> live;
  CollectLiveComponents(live);
  for (Component* component : live) {
    if (component->started_ || !component->IsActiveAndEnabled()) continue;
    component->started_ = true;
    component->Start();
  }
  for (Component* component : live) {
    // A component switched on after the Start pass is still unstarted, so its first Update waits
    // for a later tick.
    if (component->started_ && component->IsActiveAndEnabled()) component->Update();
  }
  for (Component* component : live) {
    // Routines step after the Update pass, so their conditions see this frame's state.
    if (component->IsActiveAndEnabled()) component->StepRoutines(clock_);
  }
  FlushDestroyed();
}

void World::Quit() {
  if (has_quit_) return;
  // Set before the hooks run, so a Quit called from one of them returns at once.
  has_quit_ = true;
  std::vector<Component*> live;
  CollectLiveComponents(live);
  for (Component* component : live) {
    // An earlier hook may have destroyed this component.
    if (!component->destroyed_) component->OnApplicationQuit();
  }
}

void World::Pause(bool paused) {
  std::vector<Component*> live;
  CollectLiveComponents(live);
  for (Component* component : live) {
    if (!component->destroyed_) component->OnApplicationPause(paused);
  }
}

void World::FlushDestroyed() {
  // The list is moved out before anything is freed, so a Destroy made during the freeing adds to a
  // separate list, held until the next flush.
  std::vector<std::unique_ptr<GameObject>> freed = std::move(destroyed_);
  destroyed_.clear();
}

}  // namespace tidebook
