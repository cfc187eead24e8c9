#pragma once

#include <optional>

#include "records/d_Sailor.h"
#include "ui/frame/Paper_Base.h"

namespace tidebook {

class GameObject;
class ScrollList;

// The story slots: a new story is written into one, a saved one is continued from one.
class Paper_Story : public Paper_Base {
 public:
  static void BuildView(GameObject& view);

  GameObject* obj_title_new = nullptr;
  GameObject* obj_title_game = nullptr;
  ScrollList* scroll = nullptr;
  bool is_new = false;
  bool is_continue = false;
  int total_slot = 0;
  // The captain chosen for a new story; it lives only in the pages until a story keeps it.
  d_Sailor* Temp_Captain = nullptr;

  // Keeps its own copy of the captain: the carousel card it came from goes with its page.
  void Initialize_New(const d_Sailor& captain);
  void Initialize_Story();
  bool Is_Continue() const { return is_continue; }
  void OnClick_Back();
  void RefreshPaper() override;

 private:
  void Fill();

  std::optional<d_Sailor> chosen_captain_;
};

}  // namespace tidebook
