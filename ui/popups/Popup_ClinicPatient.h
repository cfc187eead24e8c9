/*
 * Declares the patient picker for one clinic slot, whose candidates are held from Initialize until
 * Choose.
 */
#pragma once

#include <functional>
#include <vector>

#include "ui/frame/Popup_Base.h"
#include "ui/popups/SailorPicker.h"

namespace tidebook {

class GameObject;
class d_Sailor;
class d_ClinicSlot;

// Chooses the patient a clinic slot treats.
class Popup_ClinicPatient : public Popup_Base {
 public:
  static void BuildView(GameObject& view);

  SailorPicker picker;
  int slot_index = 0;
  d_ClinicSlot* slot = nullptr;
  // Borrowed pointers in row order: the entry passed to Choose is an index into this list.
  std::vector<d_Sailor*> list_sailor;
  std::function<void()> click_callback;

  void Initialize(int index, std::function<void()> callback);
  void Choose(int entry);
};

}  // namespace tidebook
