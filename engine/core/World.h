#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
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

  // Drawing on change. Invalidate: something shown changed in a way the scene's fingerprint
  // cannot see; the next frame is drawn. TakeInvalidation reads and clears that mark.
  void Invalidate() { invalidated_ = true; }
  bool TakeInvalidation() { return std::exchange(invalidated_, false); }
  // Something moves on its own (a tween, a routine waiting for frames): the loop must run the
  // next frame rather than sleep. Asked during a tick; each tick starts with none.
  void RequestFrame() { frame_requested_ = true; }
  // A timed wait ends at this game time: the loop may sleep until then.
  void RequestWakeAt(double game_seconds);
  // After a tick: 0 when the next frame is wanted at once, else how many game seconds may pass
  // before anything in the world moves by itself (infinity: nothing does).
  double SecondsUntilWanted() const;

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
  bool invalidated_ = true;
  bool frame_requested_ = false;
  double wake_at_ = 0.0;  // 0: no timed wait
};

}  // namespace tidebook
