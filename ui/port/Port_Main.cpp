#include "ui/port/Port_Main.h"

#include "engine/core/GameObject.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/pet/PetBridge.h"
#include "ui/port/Main_Clinic.h"
#include "ui/port/Main_Port.h"
#include "ui/port/Main_Shipyard.h"
#include "ui/port/Main_Tavern.h"
#include "ui/port/PortLayout.h"

namespace tidebook {

Port_Main& Port_Main::Build(GameObject& view) {
  Port_Main& port = view.AddComponent<Port_Main>();
  const float half = (ViewBuilder::kContentWidth - 24) / 2;
  const float top = PortLayout::kTop;
  const float row = (PortLayout::kLeftBottom - top - 24) / 2;
  port.main_tavern = &Main_Tavern::Build(ViewBuilder::Node(view, "Tavern", layout::PageMargin, top, half, row), half, row);
  port.main_clinic = &Main_Clinic::Build(
      ViewBuilder::Node(view, "Clinic", layout::PageMargin + half + 24, top, half, row), half, row);
  port.main_shipyard = &Main_Shipyard::Build(
      ViewBuilder::Node(view, "Shipyard", layout::PageMargin, top + row + 24, ViewBuilder::kContentWidth, row),
      ViewBuilder::kContentWidth, row);
  const float quay_h = PortLayout::kRightBottom - top;
  port.main_port = &Main_Port::Build(
      ViewBuilder::Node(view, "Quay", ViewBuilder::kPageWidth + layout::PageMargin, top, ViewBuilder::kContentWidth, quay_h),
      ViewBuilder::kContentWidth, quay_h);
  // The pet comes by on the quay, at its lower right.
  PetBridge::Build(port.main_port->gameObject(), ViewBuilder::kContentWidth - 130, quay_h - 130);
  // The buildings the tutorial points at.
  port.main_tavern->gameObject().AddComponent<TutorialTarget>("obj_tuto_4_2");
  port.main_shipyard->gameObject().AddComponent<TutorialTarget>("obj_tuto_3_2");
  port.main_port->gameObject().AddComponent<TutorialTarget>("obj_tuto_5_2");
  return port;
}

void Port_Main::Refresh() {
  main_tavern->Refresh();
  main_clinic->Refresh();
  main_shipyard->Refresh();
  main_port->Refresh();
}

}  // namespace tidebook
