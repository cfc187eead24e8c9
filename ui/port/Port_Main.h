#pragma once

#include "ui/port/Port_Base.h"

namespace tidebook {

class GameObject;
class Main_Clinic;
class Main_Port;
class Main_Shipyard;
class Main_Tavern;

// The port view: the tavern, the clinic, the shipyard and the quay.
class Port_Main : public Port_Base {
 public:
  static Port_Main& Build(GameObject& view);

  Main_Tavern* main_tavern = nullptr;
  Main_Clinic* main_clinic = nullptr;
  Main_Shipyard* main_shipyard = nullptr;
  Main_Port* main_port = nullptr;

  // The buildings set themselves up when they are shown.
  void Initialize() override {}
  void Refresh() override;
};

}  // namespace tidebook
