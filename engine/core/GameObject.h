#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace tidebook {

class World;

// A named node of the object tree. It owns its children and its components; the world owns the
// roots. Destruction through World is deferred to the end of the frame.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  // Something this object shows has changed (a text, a picture, a colour): counted so that the
  // frame, and a cached picture of a subtree, know to draw it again. Moves, activity and the
  // tree's shape are seen without it.
  void MarkChanged();
  std::uint64_t revision() const { return revision_; }

  GameObject* parent() const { return parent_; }
  // Moves this object under new_parent (nullptr: a root of the layer it is in now).
  void SetParent(GameObject* new_parent);
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& CreateChild(std::string name);
  // A direct child by name, or a path of names separated by '/'.
  GameObject* FindChild(std::string_view path) const;
  bool IsDescendantOf(const GameObject& ancestor) const;
  const GameObject& Root() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first live component that is a T. Answers are kept until a component is added or the
  // object destroyed: every walk of the scene asks each object for the same few kinds, and a
  // cast through the class tree costs far more than reading a kept answer.
  template <typename T>
  T* GetComponent() const {
    const void* kind = KindKey<T>();
    for (const KnownComponent& known : known_) {
      if (known.kind == kind) return static_cast<T*>(known.component);
    }
    T* found = nullptr;
    for (const auto& component : components_) {
      if (component->destroyed_) continue;
      if ((found = dynamic_cast<T*>(component.get()))) break;
    }
    known_.push_back(KnownComponent{kind, const_cast<void*>(static_cast<const void*>(found))});
    return found;
  }

  // This object's component or the first one found depth-first below it.
  template <typename T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (child->destroyed_) continue;
      if (T* found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;

  // One address per kind of component asked for.
  template <typename T>
  static const void* KindKey() {
    static const char key = 0;
    return &key;
  }
  struct KnownComponent {
    const void* kind;
    void* component;  // the T* found, or null
  };

  void Attach(std::unique_ptr<Component> component);
  void NotifyActiveChanged();
  void MarkDestroyed();
  std::unique_ptr<GameObject> DetachChild(GameObject& child);

  World* world_;
  std::string name_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  bool active_self_ = true;
  bool destroyed_ = false;
  std::uint64_t revision_ = 0;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<KnownComponent> known_;
};

}  // namespace tidebook
