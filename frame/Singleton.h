#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tidebook {

// The base of every manager: asking for the instance finds the one live object of type T, or
// creates one named after T; it survives scene changes; after the quit hook it gives none.
// Header-only, so any game folder may derive a manager from it.
template <typename T>
class Singleton : public Component {
 public:
  static T* I() { return Instance(); }

  static T* Instance() {
    if (applicationIsQuitting) return nullptr;
    if (!_instance) {
      World* world = World::Current();
      if (!world) return nullptr;
      _instance = world->FindObjectOfType<T>();
      if (!_instance) CreateInstance(*world);
    }
    return _instance;
  }

  static bool CanGetInstance() { return _instance != nullptr || !applicationIsQuitting; }
  static bool ExistInstance() { return _instance != nullptr; }

  static void Release() {
    if (!_instance) return;
    T* released = _instance;
    _instance = nullptr;
    released->gameObject().world().Destroy(released->gameObject());
  }

  // Tests start each case from a fresh world; this forgets the quit of the previous one.
  static void ResetForNewWorld() {
    _instance = nullptr;
    applicationIsQuitting = false;
  }

  static std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
  }

  void Awake() override {
    World& world = gameObject().world();
    world.DontDestroyOnLoad(gameObject());
    if (!_instance) {
      _instance = world.FindObjectOfType<T>();
      if (!_instance) CreateInstance(world);
    }
  }

  void OnDestroy() override {
    if (_instance == this) _instance = nullptr;
  }

  void OnApplicationQuit() override {
    _instance = nullptr;
    applicationIsQuitting = true;
  }

 protected:
  // Per thread, as the world is: the game runs on one thread, the simulator one world a thread.
  inline static thread_local T* _instance = nullptr;
  inline static thread_local bool applicationIsQuitting = false;

 private:
  static void CreateInstance(World& world) {
    GameObject& object = world.CreateObject(TypeName());
    object.AddComponent<T>();
  }
};

}  // namespace tidebook
