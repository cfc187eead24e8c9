/*
 * Runs the port spread: three views, each two pages wide, of which one is shown at rest and a
 * second slides in during a drag. view_index is the shared state: tabs and the pager both end in
 * ShowView, which sets it and lets SetupViews bring the views, tab marks, dots and pager into
 * line. StartPaper decides whether the stay opens with the free port summary and releases
 * button_lock, which until then blocks the tabs, the settings button and the drag. The wallet line
 * follows the game through a listener held between OnEnable and OnDisable.
 */
#include "ui/pages/Paper_Port.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/render/Mask.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SwipePager.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "services/AnalysisManager.h"
#include "services/LocalText.h"
#include "services/SoundManager.h"
#include "tables/l_Language.h"
#include "ui/frame/PageGrid.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_FreePort.h"
#include "ui/popups/Popup_Setting.h"
#include "ui/popups/Popup_Tutorial.h"
#include "ui/port/PortLayout.h"
#include "ui/port/PortLook.h"
#include "ui/port/Port_Captain.h"
#include "ui/port/Port_Crew.h"
#include "ui/port/Port_Main.h"

namespace tidebook {

namespace {
// Three tabs of four columns each.
constexpr int kTabColumns = 4;
// A view covers both pages, so this is also the distance between neighbouring views and the length
// of one swipe.
constexpr float kSpreadWidth = 2 * ViewBuilder::kPageWidth;
constexpr float kDotSize = 24.0f;
constexpr float kDotPitch = 44.0f;
constexpr const char* kDotIcon = "plain-circle";
}  // namespace

void Paper_Port::BuildView(GameObject& view) {
  Paper_Port& paper = view.AddComponent<Paper_Port>();
  paper.BuildSpread();
  GameObject& left = paper.LeftPage();
  TextStyle sail = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Left, palette::Sea);
  ViewBuilder::Icon(left, "SailIcon", "sailboat", palette::Sea, layout::PageMargin, 44, 56);
  paper.text_sail_count = &ViewBuilder::Text(left, "SailCount", "", sail, layout::PageMargin + 72, 44, 420, 60);
  TextStyle gold = ViewBuilder::Style(type_size::Heading, FontFace::GothicBold, TextAlign::Right);
  gold.wrap = false;
  paper.text_gold = &ViewBuilder::Text(left, "Gold", "", gold, ViewBuilder::kPageWidth - layout::PageMargin - 300, 44, 300, 60);
  ViewBuilder::GoldIcon(left, "Coin", ViewBuilder::kPageWidth - layout::PageMargin - 372, 46, 56);
  ViewBuilder::Rule(left, layout::PageMargin, 112, ViewBuilder::kContentWidth);

  GameObject& views = ViewBuilder::Node(view, "Views", 0, 0, kSpreadWidth, PortLayout::kViewsBottom);
  // A view sliding in or out is cut at the book's edges and above the tabs.
  views.AddComponent<Mask>();
  paper.scroll = &views.AddComponent<SwipePager>();
  // Drags start between the wallet line and the tabs, which stay where they are.
  paper.scroll->catch_area = {0, PortLayout::kTop, kSpreadWidth, PortLayout::kViewsBottom - PortLayout::kTop};
  paper.scroll->on_move = [&paper](float offset) { paper.SlideViews(offset); };
  paper.scroll->on_settle = [&paper](int index) { paper.ShowView(index); };
  // The slot is the view's number everywhere: 0 is the crew, 1 the port, 2 the captain. The tabs,
  // their marks, the dots and the pager use the same order, so a change here has to be made in all
  // of them.
  paper.list_view[0] = &Port_Crew::Build(ViewBuilder::Node(views, "Port_Crew", 0, 0, 2 * ViewBuilder::kPageWidth, ViewBuilder::kPageHeight));
  paper.list_view[1] = &Port_Main::Build(ViewBuilder::Node(views, "Port_Main", 0, 0, 2 * ViewBuilder::kPageWidth, ViewBuilder::kPageHeight));
  paper.list_view[2] =
      &Port_Captain::Build(ViewBuilder::Node(views, "Port_Captain", 0, 0, 2 * ViewBuilder::kPageWidth, ViewBuilder::kPageHeight));

  struct Tab {
    const char* name;
    e_Language lid;
    const char* icon;
    void (Paper_Port::*action)();
  };
  const Tab tabs[] = {{"Tab_Crew", e_Language::Crew, "person", &Paper_Port::OnClick_Crew},
                      {"Tab_Port", PortLook::Text(PortText::PortTab), "anchor", &Paper_Port::OnClick_Port},
                      {"Tab_Captain", e_Language::Captain, "captain-hat-profile", &Paper_Port::OnClick_Captain}};
  for (int i = 0; i < 3; ++i) {
    const float tab_width = PageGrid::Width(kTabColumns);
    Button& button = ViewBuilder::LidButton(left, tabs[i].name, tabs[i].lid, Button::Look::Parchment,
                                            PageGrid::X(i * kTabColumns), PortLayout::kTabY, tab_width, tabs[i].icon);
    // The member pointer is copied into the handler, since the tabs array is gone once BuildView
    // returns.
    button.onClick = [&paper, action = tabs[i].action] { (paper.*action)(); };
    // The mark of the open tab, a bar inset by 12 on both sides that ends 4 above the button's
    // foot when the button is TouchTarget high. SetupViews switches it.
    paper.obj_button_on[i] =
        &ViewBuilder::Block(button.gameObject(), "On", 12, layout::TouchTarget - 10, tab_width - 24, 6, palette::Brass)
             .gameObject();
  }
  constexpr float kOptionSize = layout::TouchTarget;
  Button& option = ViewBuilder::IconButton(paper.RightPage(), "Option", "cog", Button::Look::Parchment,
                                           ViewBuilder::kPageWidth - layout::PageMargin - kOptionSize, 20, kOptionSize);
  option.onClick = [&paper] { paper.OnClick_Option(); };
  option.gameObject().AddComponent<TutorialTarget>("obj_tuto_8_2");
  // The dots sit at the foot of the right page, level with the tabs, off the middle where a
  // pointer at the quay rests.
  const float dots_x = ViewBuilder::kPageWidth - layout::PageMargin - 2 * kDotPitch - kDotSize;
  const float dots_y = PortLayout::kTabY + (layout::TouchTarget - kDotSize) / 2;
  for (int i = 0; i < 3; ++i) {
    // The last dot ends exactly at the page margin: measured from there the three start at -112,
    // -68 and -24, one kDotPitch apart.
    paper.image_page_dots[i] = &ViewBuilder::Icon(paper.RightPage(), "PageDot" + std::to_string(i), kDotIcon,
                                                  palette::FadedInk, dots_x + i * kDotPitch, dots_y, kDotSize);
  }
  // Story comes first so that cur_story is filled for what follows. button_lock is still true
  // here, so ApplyScrollRule leaves the pager off until StartPaper has run.
  paper.Story();
  paper.SetupViews();
  paper.ApplyScrollRule();
  paper.RefreshWallet();
}

// Puts everything at rest on view_index. Positions go back to 0 for the hidden views too, as a
// drag may have left them aside, and the pager is told the index so that its next drag starts from
// the same view. The shown view is initialized last, once it is active.
void Paper_Port::SetupViews() {
  for (int i = 0; i < 3; ++i) {
    list_view[i]->gameObject().SetActive(i == view_index);
    list_view[i]->gameObject().transform().position.x = 0;
    obj_button_on[i]->SetActive(i == view_index);
    image_page_dots[i]->SetIcon(kDotIcon, i == view_index ? palette::Brass : palette::FadedInk.WithAlpha(0.45f));
  }
  scroll->SetPages(3, view_index, kSpreadWidth);
  list_view[view_index]->Initialize();
}

// Checked every frame: the tutorial may end in any popup, on this page or before it turned in.
void Paper_Port::Update() { ApplyScrollRule(); }

void Paper_Port::ApplyScrollRule() {
  const d_Story* story = Story();
  scroll->SetEnabled(!button_lock && story && story->tutorial_finished);
}

// A negative offset moves the shown view left and uncovers the next one, a positive offset
// uncovers the one before. With view 1 shown and an offset of -200, view 1 stands at -200, view 2
// at kSpreadWidth - 200, and view 0 is hidden. At an end the uncovered index is -1 or 3, which
// matches no view, so only the shown one moves.
void Paper_Port::SlideViews(float offset) {
  const int uncovered = offset < 0 ? view_index + 1 : view_index - 1;
  for (int i = 0; i < 3; ++i) {
    GameObject& node = list_view[i]->gameObject();
    const bool shown = i == view_index || (offset != 0 && i == uncovered);
    // Initialize runs only as a view comes out of hiding, not again on each further move of the
    // same drag.
    if (shown && !node.activeSelf()) {
      node.SetActive(true);
      list_view[i]->Initialize();
    } else if (!shown && node.activeSelf()) {
      node.SetActive(false);
    }
    node.transform().position.x = offset + static_cast<float>(i - view_index) * kSpreadWidth;
  }
}

// Asked of the game each time: a failed command puts the last save back in the story's place.
d_Story* Paper_Port::Story() {
  // Stores the answer as well as returning it: callers test Story() and then read cur_story, so
  // the call cannot be dropped as a mere check.
  cur_story = PortLook::HasStory() ? PortLook::Game().cur_story() : nullptr;
  return cur_story;
}

void Paper_Port::RefreshWallet() {
  if (!Story()) return;
  text_sail_count->SetText(LocalText::VoyageCount(cur_story->total_sail_count));
  text_gold->SetText(PortLook::Money(cur_story->data_wallet.gold));
}

void Paper_Port::OnEnable() {
  // An id of 0 means not listening. The test keeps a second enable from adding a second listener,
  // and without a story there is nothing to listen to until the next enable.
  if (!PortLook::HasStory() || wallet_listener_) return;
  wallet_listener_ = PortLook::Game().on_update_wallet_handler.Add([this](const d_Wallet&) { RefreshWallet(); });
}

void Paper_Port::OnDisable() {
  // The listener captures this page, so it is taken off while a story is there to reach the game
  // through. The id is cleared in either case, which lets the next enable register again.
  if (wallet_listener_ && PortLook::HasStory()) PortLook::Game().on_update_wallet_handler.Remove(wallet_listener_);
  wallet_listener_ = 0;
}

void Paper_Port::StartPaper() {
  button_lock = false;
  if (SoundManager* sounds = SoundManager::I()) sounds->Play_Port_BGM();
  if (!Story()) return;
  // On the first entry the story is set up before the summary opens and the page refreshes, so
  // both come after the change. This path returns early and does not open the tutorial popup
  // itself.
  if (cur_story->is_first) {
    InGameManager::I()->FirstIntoStory();
    ShowFreePort();
    RefreshPaper();
    return;
  }
  const d_Sail& sail = cur_story->data_sail;
  // A voyage that is over but still marked as sailing has just come in. The ship is anchored
  // first, then the summary is shown and the page is redrawn from the changed records.
  if (sail.is_finish && sail.is_sailing) {
    InGameManager::I()->AnchorShip();
    ShowFreePort();
    RefreshPaper();
  } else if (!cur_story->Has_Seen(eVoyageEndSeen::FreePort)) {
    // Closed on the free port summary: it is shown again until read.
    ShowFreePort();
  }
  Popup_Tutorial::OpenIfRunning();
}

void Paper_Port::ShowFreePort() {
  if (auto* popup = UIManager::I()->Show_Popup<Popup_FreePort>(eUI_Popup::Popup_FreePort)) popup->Initialize();
}

void Paper_Port::RefreshPaper() {
  list_view[view_index]->Refresh();
  RefreshWallet();
}

void Paper_Port::ShowView(int index) {
  // Swipes arrive here directly from the pager, so the analysis events are sent only for tab
  // clicks.
  view_index = index;
  SetupViews();
}

void Paper_Port::OnClick_Crew() {
  // The crew and captain tabs wait for the end of the tutorial, while the port tab does not. A
  // click on the tab already open is dropped, so it neither sends an event nor initializes the
  // view again.
  if (button_lock || !Story() || !cur_story->tutorial_finished || view_index == 0) return;
  AnalysisManager::I()->SendEvent(eAnalysisCode::Crew_Click);
  ShowView(0);
}

void Paper_Port::OnClick_Port() {
  if (button_lock || view_index == 1) return;
  AnalysisManager::I()->SendEvent(eAnalysisCode::Port_Click);
  ShowView(1);
}

void Paper_Port::OnClick_Captain() {
  if (button_lock || !Story() || !cur_story->tutorial_finished || view_index == 2) return;
  AnalysisManager::I()->SendEvent(eAnalysisCode::Captain_Click);
  ShowView(2);
}

void Paper_Port::OnClick_Option() {
  if (button_lock || !Story()) return;
  const eTutorial step = cur_story->tutorial_state;
  // During the tutorial the settings open only at these two steps; afterwards they open at any
  // time.
  if (!cur_story->tutorial_finished && step != eTutorial::Tuto8_2 && step != eTutorial::Tuto8_3) return;
  if (auto* popup = UIManager::I()->Show_Popup<Popup_Setting>(eUI_Popup::Popup_Setting)) popup->Initialize();
  InGameManager::I()->NextTutorial(eTutorial::Tuto8_2);
}

}  // namespace tidebook
