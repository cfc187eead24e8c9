#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"

namespace tidebook {

// The running object tree and its frame: scene roots, roots that survive scene loads, the
// frame clock and the scene loader. One world is current at a time (the game's or a test's).
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world created last and still alive, or none.
  static World* Current();

  GameObject& CreateObject(std::string name);
  // Deferred: hooks run now, the object leaves the tree now, its memory goes at frame end.
  void Destroy(GameObject& object);
  void DontDestroyOnLoad(GameObject& object);
  bool IsPersistentRoot(const GameObject& root) const;

  // The first active object with this name, searching depth-first from every root.
  GameObject* Find(std::string_view name) const;
  template <typename T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    VisitActive([&](GameObject& object) {
      if (!found) found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  // Visits active objects depth-first until the visitor returns false.
  void VisitActive(const std::function<bool(GameObject&)>& visitor) const;
  // Every live root, active or not: scene roots, then those that survive scene loads.
  std::vector<GameObject*> Roots() const;

  SceneLoader& scenes() { return scenes_; }
  const FrameClock& clock() const { return clock_; }

  // One frame: finish a scene load, Start new components, Update, step routines, then free
  // what was destroyed.
  void Tick(double delta_seconds);
  // The application's quit hook, delivered to every component once.
  void Quit();
  void Pause(bool paused);
  bool HasQuit() const { return has_quit_; }

 private:
  friend class GameObject;
  friend class SceneLoader;

  std::unique_ptr<GameObject> DetachRoot(GameObject& root);
  void AdoptRoot(std::unique_ptr<GameObject> root, bool persistent);
  void DestroySceneObjects();
  void CollectLiveComponents(std::vector<Component*>& out) const;
  void FlushDestroyed();

  std::vector<std::unique_ptr<GameObject>> persistent_roots_;
  std::vector<std::unique_ptr<GameObject>> scene_roots_;
  std::vector<std::unique_ptr<GameObject>> destroyed_;
  SceneLoader scenes_;
  FrameClock clock_;
  World* previous_current_ = nullptr;
  bool has_quit_ = false;
};

}  // namespace tidebook
