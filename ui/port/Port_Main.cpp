#include "ui/port/Port_Main.h"

#include "engine/core/GameObject.h"
#include "ui/frame/PageGrid.h"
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
  // The tavern and the clinic share the left page's upper half, six columns each; the shipyard
  // takes the whole lower half, the quay the whole right page.
  const float top = PortLayout::kTop;
  const float row = (PortLayout::kViewsBottom - top - PageGrid::kGutter) / 2;
  const float half = PageGrid::Width(6);
  const float whole = PageGrid::Width(PageGrid::kColumns);
  port.main_tavern = &Main_Tavern::Build(ViewBuilder::Node(view, "Tavern", PageGrid::X(0), top, half, row), half, row);
  port.main_clinic = &Main_Clinic::Build(ViewBuilder::Node(view, "Clinic", PageGrid::X(6), top, half, row), half, row);
  port.main_shipyard = &Main_Shipyard::Build(
      ViewBuilder::Node(view, "Shipyard", PageGrid::X(0), top + row + PageGrid::kGutter, whole, row), whole, row);
  const float quay_h = PortLayout::kViewsBottom - top;
  port.main_port = &Main_Port::Build(
      ViewBuilder::Node(view, "Quay", PageGrid::X(0, ViewBuilder::kPageWidth), top, whole, quay_h), whole, quay_h);
  // The pet comes by on the quay, at its lower right.
  PetBridge::Build(port.main_port->gameObject(), whole - 130, quay_h - 130);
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
