/*
 * Keeps the tree of objects, with each parent owning its children and each object its components.
 * A change of active state or parent travels down the subtree through NotifyActiveChanged, and
 * each component then works out whether its own hooks are due. Destruction here only marks objects
 * and runs the last hooks; it frees nothing.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace tidebook {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  // One inactive or destroyed ancestor is enough to make the whole branch below it inactive.
  for (const GameObject* node = this; node; node = node->parent_) {
    if (!node->active_self_ || node->destroyed_) return false;
  }
  return true;
}

void GameObject::MarkChanged() {
  // The revision is part of the scene's fingerprint, so the next frame sees the change and
  // where it lies; invalidating the world would redraw all of it.
  ++revision_;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  NotifyActiveChanged();
}

void GameObject::NotifyActiveChanged() {
  for (const auto& component : components_) {
    if (!component->destroyed_) component->RefreshEnabledState();
  }
  for (const auto& child : children_) child->NotifyActiveChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  // The owner must be set before Awake, which may call gameObject(). OnEnable follows only if
  // Awake left the component alive.
  added.owner_ = this;
  known_.clear();
  components_.push_back(std::move(component));
  added.Awake();
  if (!added.destroyed_) added.RefreshEnabledState();
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(*world_, std::move(name));
  child->parent_ = this;
  GameObject& created = *child;
  children_.push_back(std::move(child));
  return created;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->destroyed_ || child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // For "A/B" this looks for "B" under a child named "A". If that fails the loop goes on, so a
    // later sibling also named "A" still gets its turn.
    if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

const GameObject& GameObject::Root() const {
  const GameObject* node = this;
  while (node->parent_) node = node->parent_;
  return *node;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* node = parent_; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& owned) { return owned.get() == &child; });
  if (it == children_.end()) return nullptr;
  // Ownership moves out before the erase, which would otherwise delete the child.
  std::unique_ptr<GameObject> detached = std::move(*it);
  children_.erase(it);
  detached->parent_ = nullptr;
  return detached;
}

void GameObject::SetParent(GameObject* new_parent) {
  if (new_parent == parent_ || new_parent == this) return;
  // Moving an object beneath its own descendant would close the parent chain into a ring and cut
  // it off from the world.
  if (new_parent && new_parent->IsDescendantOf(*this)) return;
  const bool was_active = activeInHierarchy();
  // Both answers depend on the old ancestors, so they are read before detaching clears parent_.
  const bool persistent_layer = world_->IsPersistentRoot(Root());
  std::unique_ptr<GameObject> self =
      parent_ ? parent_->DetachChild(*this) : world_->DetachRoot(*this);
  if (new_parent) {
    self->parent_ = new_parent;
    new_parent->children_.push_back(std::move(self));
  } else {
    world_->AdoptRoot(std::move(self), persistent_layer);
  }
  // Hooks are due only if the move changed the effective state, as when an active object goes
  // under an inactive parent.
  if (was_active != activeInHierarchy()) NotifyActiveChanged();
}

void GameObject::MarkDestroyed() {
  if (destroyed_) return;
  // Children go first, while this object is not yet marked: activeInHierarchy looks at every
  // ancestor's destroyed_, so marking the parent earlier would cost the children their OnDisable.
  for (const auto& child : children_) child->MarkDestroyed();
  const bool was_active = activeInHierarchy();
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (was_active && component->enable_delivered_) {
      component->enable_delivered_ = false;
      component->StopAllRoutines();
      component->OnDisable();
    }
    // OnDisable may have started new routines, since the component still counts as active at that
    // point; this second stop ends them before OnDestroy.
    component->StopAllRoutines();
    component->OnDestroy();
    component->destroyed_ = true;
  }
  known_.clear();
  destroyed_ = true;
}

}  // namespace tidebook
