#pragma once

#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace tidebook {

class GameObject;
class Image;
class Paper_Base;

// The closed book shown while the tables are prepared. When they are ready a touch opens it:
// the board folds back over the spine and uncovers the title page placed under it.
class BookCover : public Component, public PointerHandler {
 public:
  // Lays the cover out on the node (the whole canvas) and gives its component.
  static BookCover& BuildView(GameObject& node);

  struct Parts {
    GameObject* cover = nullptr;
    GameObject* board = nullptr;
    GameObject* edge = nullptr;
    Image* shadow = nullptr;
    GameObject* loading = nullptr;
    GameObject* complete = nullptr;
  };
  explicit BookCover(const Parts& parts)
      : cover(parts.cover), cever_rect(parts.board), edge_rect(parts.edge), shadow(parts.shadow),
        obj_loading(parts.loading), obj_complete(parts.complete) {}

  GameObject* cover = nullptr;
  GameObject* cever_rect = nullptr;
  GameObject* edge_rect = nullptr;
  Image* shadow = nullptr;
  // Seconds the opening takes.
  float time = 0.8f;
  GameObject* obj_loading = nullptr;
  GameObject* obj_complete = nullptr;
  bool loading_complete = false;
  Paper_Base* first_paper = nullptr;

  void OnOpenBook();
  RoutineId play_openbook();

  bool HandlesPress() const override { return true; }
  void OnClick(const PointerEvent& /*event*/) override { OnOpenBook(); }
  void OnEnable() override;
  void Update() override;

 private:
  Routine loop_wait_tables();
  Routine loop_openbook();
  void TellLoadProblemOnce();

  bool opening_ = false;
  bool open_when_ready_ = false;
};

}  // namespace tidebook
