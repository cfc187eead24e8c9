/*
 * Drives the title, captain, story slot and settings pages, and the popups over them, through
 * taps, typed text and direct widget calls in an in-process game. Tests open the book or reach the
 * cover first, wait for each page to finish turning, and then compare the widgets with the table
 * data and the state held by DataController. Page pointers come from WaitForPaper and are null
 * when the page did not arrive, so each test asserts them before use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/ViewRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "frame/InGameManager.h"
#include "records/d_Story.h"
#include "rules/DataController.h"
#include "tables/l_Language.h"
#include "tables/l_Sailor.h"
#include "ui/frame/Translation.h"
#include "ui/items/Item_Captain.h"
#include "ui/items/Item_Story.h"
#include "ui/pages/Paper_CapSelect.h"
#include "ui/pages/Paper_Main.h"
#include "ui/pages/Paper_Port.h"
#include "ui/pages/Paper_Setting.h"
#include "ui/pages/Paper_Story.h"
#include "ui/popups/Popup_ChangeName.h"
#include "ui/popups/Popup_Message.h"
#include "ui/popups/Popup_SelectStory.h"
#include "ui/popups/Popup_Setting.h"
#include "BookFixture.h"

namespace tidebook::testing {
namespace {

// A page that counts its refreshes.
class RefreshCountingPaper : public Paper_Base {
 public:
  int refreshed = 0;
  void RefreshPaper() override { ++refreshed; }
};

class TitlePages : public BookFixture {
 protected:
  DataController& game() { return *GameManager::I()->DataController(); }

  // Waits until the current page is a T that neither turns nor is locked. The cast is made anew on
  // each try, because the current page changes while the book turns.
  template <typename T>
  T* WaitForPaper() {
    T* paper = nullptr;
    const bool reached = RunUntil([&] {
      paper = dynamic_cast<T*>(ui().Get_Current_Paper());
      return paper && !ui().IsTurning() && !ui().IsLocked();
    });
    // A T can be found and still be turning when the wait gives up, so the result follows reached
    // and not the pointer.
    return reached ? paper : nullptr;
  }

  static GameObject& On(GameObject& root, const std::string& path) {
    GameObject* found = root.FindChild(path);
    if (!found) ADD_FAILURE() << "no " << path;
    return *found;
  }
  static GameObject& On(Component& owner, const std::string& path) { return On(owner.gameObject(), path); }

  // Goes from the title to the captain carousel by its New Story button; null when either page is
  // missing, which callers must check.
  Paper_CapSelect* OpenCarousel() {
    OpenBook();
    Paper_Main* title = dynamic_cast<Paper_Main*>(ui().Get_Current_Paper());
    if (!title) return nullptr;
    Tap(On(*title, "PageRight/NewStory"));
    return WaitForPaper<Paper_CapSelect>();
  }

  // Taps an arrow and sees the slide through to its end, so that the caller can check a card at
  // rest. The button must be active, so not the previous arrow on the first card or the next arrow
  // on the last.
  void Slide(Paper_CapSelect& carousel, Button& button) {
    Tap(button.gameObject());
    EXPECT_TRUE(carousel.IsSliding());
    for (Button* hidden : {carousel.obj_pre_btn, carousel.obj_next_btn, carousel.obj_back_btn, carousel.obj_ok_btn}) {
      EXPECT_FALSE(hidden->gameObject().activeSelf()) << "no button while a card slides";
    }
    // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
    ASSERT_TRUE(RunUntil([&] { return !carousel.IsSliding(); }, 120));
  }

  // A picture of the canvas next to the scripts' pictures, for looking at the popups no
  // script can reach yet.
  void Shot(const std::string& name) {
    // Without the variable there is nowhere to put pictures, and the test goes on without them.
    const char* binary_dir = std::getenv("TIDEBOOK_TEST_BINARY_DIR");
    if (!binary_dir) return;
    std::filesystem::create_directories(std::string(binary_dir) + "/test-shots/en");
    EXPECT_TRUE(app_->SaveScreenshot(std::string(binary_dir) + "/test-shots/en/" + name));
  }

  // Every shown label of a table text under root reads its text in the current language.
  static int ExpectLabelsIn(GameObject& root) {
    // Walks the tree depth first and counts the labels it compared. An inactive object ends the
    // walk for its whole branch, so hidden texts are neither compared nor counted. Callers demand
    // a minimum count, as a walk that met no label would otherwise pass.
    int checked = 0;
    if (!root.activeInHierarchy()) return 0;
    Translation* translation = root.GetComponent<Translation>();
    Label* label = root.GetComponent<Label>();
    if (translation && label) {
      EXPECT_EQ(label->text(), l_Language::GetLanguage(translation->eCode)) << root.name();
      ++checked;
    }
    for (const auto& child : root.children()) checked += ExpectLabelsIn(*child);
    return checked;
  }
};

TEST_F(TitlePages, TheCarouselHidesPreviousOnTheFirstCaptainAndNextOnTheLast) {
  Paper_CapSelect* carousel = OpenCarousel();
  ASSERT_NE(carousel, nullptr);
  const std::vector<const l_Sailor*> captains = l_Sailor::GetBaseSailorList();
  // With fewer than three captains there would be no middle card, the one case that shows both
  // arrows.
  ASSERT_GE(captains.size(), 3u);
  const int last = static_cast<int>(captains.size()) - 1;
  // Checks the card at rest in the middle against the captain table, and the arrows against its
  // place: with three captains, card 0 has only next, card 1 both and card 2 only previous.
  auto expect_card = [&](int i) {
    SCOPED_TRACE("captain " + std::to_string(i));
    EXPECT_EQ(carousel->cur_sailor_index, i);
    EXPECT_EQ(carousel->CurrentItem().Table(), captains[static_cast<std::size_t>(i)]);
    EXPECT_EQ(carousel->CurrentItem().Captain().Type(), captains[static_cast<std::size_t>(i)]->ClassID());
    EXPECT_FLOAT_EQ(carousel->CurrentItem().gameObject().transform().position.x, 0.0f);
    EXPECT_EQ(carousel->obj_pre_btn->gameObject().activeSelf(), i > 0);
    EXPECT_EQ(carousel->obj_next_btn->gameObject().activeSelf(), i < last);
    EXPECT_TRUE(carousel->obj_back_btn->gameObject().activeSelf());
    EXPECT_TRUE(carousel->obj_ok_btn->gameObject().activeSelf());
  };
  expect_card(0);
  for (int i = 1; i <= last; ++i) {
    Slide(*carousel, *carousel->obj_next_btn);
    expect_card(i);
  }
  // The next button is hidden on the last card, so the handler is called directly to reach its own
  // bounds check.
  carousel->OnNext();
  EXPECT_FALSE(carousel->IsSliding()) << "past the last captain there is nothing to slide in";
  for (int i = last - 1; i >= 0; --i) {
    Slide(*carousel, *carousel->obj_pre_btn);
    expect_card(i);
  }
}

TEST_F(TitlePages, ANewStoryIsNamedThroughTheImeWrittenIntoItsSlotAndSaved) {
  Paper_CapSelect* carousel = OpenCarousel();
  ASSERT_NE(carousel, nullptr);
  // One step away from the first captain, so that a story which ignored the choice and took the
  // first would be noticed later on.
  Slide(*carousel, *carousel->obj_next_btn);
  // Kept by value, as the carousel page is left long before the saved story is compared with it.
  const e_ClassType chosen = carousel->CurrentItem().Captain().Type();
  Tap(carousel->obj_ok_btn->gameObject());
  auto* naming = Popup_Base::GetActivePopup<Popup_ChangeName>();
  ASSERT_NE(naming, nullptr);
  EXPECT_EQ(naming->text_title->text(), l_Language::GetLanguage(e_Language::ChangeCaptainName));
  EXPECT_EQ(naming->FinalName(), carousel->CurrentItem().Captain().name) << "an empty field keeps the proposal";

  Frames(10);
  Tap(naming->input->gameObject());
  ASSERT_TRUE(naming->input->focused());
  // The IME builds each syllable before it commits it; the last one is still being composed.
  app_->input().TextComposition("ㄱ");
  app_->input().TextComposition("기");
  app_->input().TextComposition("김");
  // Only TextInput commits: after 김 and 선 the field's text is 김선, while 장 is still in composition
  // and shows up in FinalName alone.
  app_->input().TextInput("김");
  app_->input().TextInput("선");
  app_->input().TextComposition("자");
  app_->input().TextComposition("장");
  EXPECT_EQ(naming->input->text(), "김선");
  EXPECT_EQ(naming->FinalName(), "김선장") << "the syllable on screen counts";
  Frames(1);
  EXPECT_FALSE(naming->input_base->gameObject().activeSelf()) << "the proposal gives way to the typing";
  // OK is tapped with the last syllable still uncommitted, so the name carried to the slots page
  // must include it.
  Tap(On(naming->gameObject(), "Card/OK"));

  Paper_Story* slots = WaitForPaper<Paper_Story>();
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(Popup_Base::Count(), 0);
  // Until a slot is chosen the new captain exists only as the slots page's Temp_Captain; the
  // current story is read after the confirmation.
  ASSERT_NE(slots->Temp_Captain, nullptr);
  EXPECT_EQ(slots->Temp_Captain->name, "김선장");
  EXPECT_TRUE(slots->obj_title_new->activeSelf());
  EXPECT_FALSE(slots->obj_title_game->activeSelf());

  // An empty slot asks for confirmation first; the popup must show its new-story title and no
  // advert.
  Tap(On(*slots, "PageRight/Slots/Content/Cell0"));
  auto* confirm = Popup_Base::GetActivePopup<Popup_SelectStory>();
  ASSERT_NE(confirm, nullptr);
  Frames(10);
  EXPECT_TRUE(confirm->obj_title_new->activeSelf());
  EXPECT_FALSE(confirm->obj_Ads->activeSelf());
  Tap(On(confirm->gameObject(), "Card/OK"));

  d_Story* story = game().cur_story();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->data_captain.name, "김선장");
  EXPECT_EQ(story->data_captain.Type(), chosen);
  // Both files must exist straight after the confirmation, before the turn to the port has been
  // waited for.
  EXPECT_TRUE(std::filesystem::exists(home_ / "Save/save_story0"));
  EXPECT_TRUE(std::filesystem::exists(home_ / "Save/save_game"));
  ASSERT_NE(WaitForPaper<Paper_Port>(), nullptr);

  // What was saved is what a later start finds.
  game().Load();
  // Load has replaced the data in memory, so the story is fetched again here and the earlier
  // pointer is not used any more.
  ASSERT_NE(game().cur_story(), nullptr);
  EXPECT_EQ(game().cur_story()->data_captain.name, "김선장");
  EXPECT_EQ(game().cur_story()->data_captain.Type(), chosen);
}

TEST_F(TitlePages, TheSettingsPageChangesVolumesAndRetextsEveryLabelAtOnce) {
  OpenBook();
  Tap(On(*ui().Get_Current_Paper(), "PageRight/Setting"));
  Paper_Setting* settings = WaitForPaper<Paper_Setting>();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->is_init);
  // The slider must start from the game's own volume; a control with a default of its own would
  // show a wrong value.
  EXPECT_FLOAT_EQ(settings->bgm_volume->value(), game().BGM_Volume());
  // The selected index is compared with the eLanguage value, so the order of the options and that
  // of the enum have to agree.
  EXPECT_EQ(settings->list_language->selected(), static_cast<int>(eLanguage::English));
  EXPECT_EQ(settings->list_language->options(), (std::vector<std::string>{"한국어", "English"}));

  settings->bgm_volume->SetValue(0.25f);
  settings->sfx_volume->SetValue(0.6f);
  EXPECT_FLOAT_EQ(game().BGM_Volume(), 0.25f);
  EXPECT_FLOAT_EQ(game().SFX_Volume(), 0.6f);

  // Copied as a string before the switch, because the same label is given its Korean text in
  // place.
  const std::string english_heading = On(*settings, "PageLeft/Heading").GetComponent<Label>()->text();
  Tap(settings->list_language->gameObject());
  ASSERT_TRUE(settings->list_language->IsOpen());
  // The open list is an object of its own, reached through optionList(); its Option0 is the first
  // entry, 한국어.
  Tap(*settings->list_language->optionList()->FindChild("Card/Option0"));
  EXPECT_EQ(game().Language(), eLanguage::Korean);
  // No frame has passed: every label already reads the new language.
  const std::string korean_heading = On(*settings, "PageLeft/Heading").GetComponent<Label>()->text();
  EXPECT_NE(korean_heading, english_heading);
  EXPECT_EQ(korean_heading, l_Language::GetLanguage(e_Language::Title_GameSetting));
  EXPECT_GE(ExpectLabelsIn(settings->gameObject()), 6);

  Tap(On(*settings, "PageLeft/Done"));
  Paper_Main* title = WaitForPaper<Paper_Main>();
  ASSERT_NE(title, nullptr);
  // The title page is checked too, since the language was changed while another page was showing.
  EXPECT_EQ(On(*title, "PageRight/NewStory/Label").GetComponent<Label>()->text(),
            l_Language::GetLanguage(e_Language::NewStory));
}

// A label's code is read with its blanks trimmed; an empty or unknown code shows NotFound.
TEST_F(TitlePages, ATranslationTrimsItsCodeAndFallsBackToNotFound) {
  ReachCover();
  const struct {
    const char* code;
    e_Language shown;
  } cases[] = {{" OK \t", e_Language::OK}, {"", e_Language::NotFound}, {"NoSuchText", e_Language::NotFound}};
  for (const auto& [code, shown] : cases) {
    SCOPED_TRACE(code);
    GameObject& node = world().CreateObject("Caption");
    // The label sits on the same object as the Translation, which writes the text into it. For "
    // OK \t" the trimmed code is OK, and the label must show that entry's text.
    Label& label = node.AddComponent<Label>();
    Translation& translation = node.AddComponent<Translation>();
    translation.Code = code;
    translation.initialize();
    EXPECT_EQ(translation.eCode, shown);
    EXPECT_EQ(label.text(), l_Language::GetLanguage(shown));
    world().Destroy(node);
  }
}

TEST_F(TitlePages, TheInGameSettingsPopupAlsoRefreshesThePageAfterALanguageChange) {
  OpenBook();
  // Puts the counting page behind the loading page's view path, so showing Page_Loading gives a
  // page whose refreshes can be read. It has to be registered before Show_Paper builds the view.
  ViewRegistry::Instance().Register("Prefabs/UI/Papers/Page_Loading", [](GameObject& view) {
    view.AddComponent<RefreshCountingPaper>();
  });
  ASSERT_NE(ui().Show_Paper(true, eUI_Paper::Page_Loading), nullptr);
  auto* paper = WaitForPaper<RefreshCountingPaper>();
  ASSERT_NE(paper, nullptr);
  auto* popup = ui().Show_Popup<Popup_Setting>(eUI_Popup::Popup_Setting);
  ASSERT_NE(popup, nullptr);
  popup->Initialize();
  Frames(10);
  Shot("popup_setting_en.png");
  EXPECT_EQ(game().Language(), eLanguage::English) << "setting the controls up changes nothing";
  EXPECT_TRUE(popup->guide_button->gameObject().activeSelf()) << "the game has its guide";
  popup->bgm_volume->SetValue(0.4f);
  EXPECT_FLOAT_EQ(game().BGM_Volume(), 0.4f);
  // A volume change must leave the page alone; the count goes from 0 to 1 only with the language
  // change below.
  EXPECT_EQ(paper->refreshed, 0);
  // Selected directly and not by taps, so no frame passes between the choice and the checks on the
  // texts.
  popup->list_language->Select(static_cast<int>(eLanguage::Korean));
  EXPECT_EQ(game().Language(), eLanguage::Korean);
  EXPECT_EQ(On(popup->gameObject(), "Card/Heading").GetComponent<Label>()->text(),
            l_Language::GetLanguage(e_Language::Title_Setting));
  EXPECT_EQ(paper->refreshed, 1) << "texts the page composed itself are rebuilt";
  Shot("popup_setting_ko.png");
  EXPECT_GE(ExpectLabelsIn(popup->gameObject()), 5);

  // Going to the title from here has to close the popup at once and then turn the book back to the
  // title page.
  Tap(On(popup->gameObject(), "Card/GotoTitle"));
  EXPECT_EQ(Popup_Base::Count(), 0);
  ASSERT_NE(WaitForPaper<Paper_Main>(), nullptr);
}

TEST_F(TitlePages, AMessageRunsItsCallbackOnceClosesAndReportsItsTutorialStep) {
  OpenBook();
  d_Sailor captain = InGameManager::I()->CreateCaptain(*l_Sailor::GetBaseSailorList().front());
  // The message reports a tutorial step, which is kept in a story, so one has to exist in a slot
  // first.
  InGameManager::I()->CreateStory(0, captain);
  game().cur_story()->tutorial_state = eTutorial::Tuto7_9;
  int called = 0;
  ui().Show_MessagePopup("a word", [&called] { ++called; });
  auto* message = Popup_Base::GetActivePopup<Popup_Message>();
  ASSERT_NE(message, nullptr);
  Frames(10);
  // One tap has to do three things: run the callback, begin closing and move the story off
  // Tuto7_9. The popup is still there to be asked, as it is closing and not yet gone.
  Tap(On(message->gameObject(), "Card/OK"));
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(message->IsClosing());
  EXPECT_NE(game().cur_story()->tutorial_state, eTutorial::Tuto7_9);
}

}  // namespace
}  // namespace tidebook::testing
