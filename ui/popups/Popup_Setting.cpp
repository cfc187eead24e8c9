/*
 * Builds the in-story settings card and passes each change on to the managers. BuildView() creates
 * the widgets and wires their handlers; Initialize() then loads the controls and decides whether
 * the guide button is offered. The volume and language handlers do nothing while is_init_, which
 * is also handed to that load, is false. The title page and the guide open through UIManager, and
 * the step that follows runs only when the page or popup was shown.
 */
#include "ui/popups/Popup_Setting.h"

#include "engine/core/GameObject.h"
#include "engine/core/ViewRegistry.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "frame/InGameManager.h"
#include "ui/frame/Paper_Base.h"
#include "ui/frame/TutorialTarget.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/popups/Popup_Guide.h"

namespace tidebook {

namespace {
constexpr float kWidth = 1000.0f;
constexpr float kHeight = 720.0f;
constexpr float kButtonWidth = 400.0f;
constexpr float kBottomY = kHeight - 56 - layout::TouchTarget;

// Looks the guide's view up by the path built from its popup name, so nothing has to be opened to
// find out.
bool GuideExists() { return ViewRegistry::Instance().Has("Prefabs/UI/Popup/" + PopupName(eUI_Popup::Popup_Guide)); }
}  // namespace

void Popup_Setting::BuildView(GameObject& view) {
  Popup_Setting& popup = view.AddComponent<Popup_Setting>();
  GameObject& card = popup.BuildCard(kWidth, kHeight);
  TextStyle heading = ViewBuilder::LineStyle(type_size::Heading, FontFace::SerifBold, TextAlign::Center);
  heading.vertical_align = TextVerticalAlign::Middle;
  ViewBuilder::LidText(card, "Heading", e_Language::Title_Setting, heading, 140, 30, kWidth - 280, 100);
  ViewBuilder::Rule(card, 72, 146, kWidth - 144);
  Button& close = ViewBuilder::CloseButton(card, kWidth);
  close.onClick = [&popup] { popup.OnClose(); };

  popup.controls_ = SettingControls::Build(card, 72, 190, kWidth - 144);
  // The public pointers are copies of those inside controls_, so they are taken after Build() has
  // filled it; the handlers below are attached through them.
  popup.bgm_volume = popup.controls_.bgm_volume;
  popup.sfx_volume = popup.controls_.sfx_volume;
  popup.list_language = popup.controls_.list_language;
  popup.bgm_volume->onChanged = [&popup](float) { popup.OnBGMChange(); };
  popup.sfx_volume->onChanged = [&popup](float) { popup.OnSFXChange(); };
  popup.list_language->onChanged = [&popup](int) { popup.OnLanguageChange(); };

  Button& title = ViewBuilder::LidButton(card, "GotoTitle", e_Language::Btn_GotoTitle, Button::Look::Parchment, 72,
                                         kBottomY, kButtonWidth, "return-arrow");
  title.onClick = [&popup] { popup.OnClick_Title(); };
  popup.guide_button = &ViewBuilder::LidButton(card, "Guide", e_Language::Btn_Guide, Button::Look::Parchment,
                                               kWidth - 72 - kButtonWidth, kBottomY, kButtonWidth, "open-book");
  popup.guide_button->onClick = [&popup] { popup.OnClick_Guide(); };
  popup.guide_button->gameObject().AddComponent<TutorialTarget>("obj_tuto_8_3");
}

void Popup_Setting::Initialize() {
  controls_.Load(is_init_);
  // The guide is offered once the game has one.
  guide_button->gameObject().SetActive(GuideExists());
}

void Popup_Setting::OnBGMChange() {
  if (is_init_) InGameManager::I()->ChangeBGMVolume(bgm_volume->value());
}

void Popup_Setting::OnSFXChange() {
  if (is_init_) InGameManager::I()->ChangeSFXVolume(sfx_volume->value());
}

void Popup_Setting::OnLanguageChange() {
  if (!is_init_) return;
  // The list position is cast straight to eLanguage, so the entries must stand in the order of the
  // enum's values. The language changes first because the page rebuild below needs the new one.
  InGameManager::I()->ChangeLanguage(static_cast<eLanguage>(list_language->selected()));
  // Texts the page composed itself are rebuilt; the labels have followed already.
  if (Paper_Base* paper = UIManager::I()->Get_Current_Paper()) paper->RefreshPaper();
}

void Popup_Setting::OnClick_Title() {
  // The deck is hidden only once the title page is up; if Show_Paper() fails, it stays.
  if (UIManager::I()->Show_Paper(false, eUI_Paper::Page_Main)) UIManager::I()->Hide_Deck();
}

void Popup_Setting::OnClick_Guide() {
  auto* guide = UIManager::I()->Show_Popup<Popup_Guide>(eUI_Popup::Popup_Guide);
  if (!guide) return;
  guide->Initialize();
  // Reported last, so a guide that failed to open does not advance the tutorial.
  InGameManager::I()->NextTutorial(eTutorial::Tuto8_3);
}

}  // namespace tidebook
