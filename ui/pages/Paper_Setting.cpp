/*
 * Builds the settings spread and passes changes of volume and language on to InGameManager.
 * BuildView lays out the widgets, ties their change events to the page and then loads the
 * controls. The change handlers test is_init first, so a change that arrives while it is false
 * goes no further. The two buttons leave for other pages through UIManager.
 */
#include "ui/pages/Paper_Setting.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "frame/InGameManager.h"
#include "ui/frame/UIManager.h"
#include "ui/frame/ViewBuilder.h"
#include "ui/pages/Paper_Credits.h"

namespace tidebook {

namespace {
constexpr float kButtonWidth = 420.0f;
// Page coordinates grow downwards, so taking off the margin and the touch height leaves one margin
// below a button of that height.
constexpr float kBottomY = ViewBuilder::kPageHeight - layout::PageMargin - layout::TouchTarget;
}  // namespace

void Paper_Setting::BuildView(GameObject& view) {
  Paper_Setting& paper = view.AddComponent<Paper_Setting>();
  paper.BuildSpread();
  GameObject& left = paper.LeftPage();
  ViewBuilder::PageHeading(left, e_Language::Title_GameSetting, 0);
  // The page keeps the whole control set, and the three public pointers below are shortcuts to the
  // same widgets, not a second set.
  paper.controls_ = SettingControls::Build(left, layout::PageMargin, 220, ViewBuilder::kContentWidth);
  paper.bgm_volume = paper.controls_.bgm_volume;
  paper.sfx_volume = paper.controls_.sfx_volume;
  paper.list_language = paper.controls_.list_language;
  Button& done = ViewBuilder::LidButton(left, "Done", e_Language::Done, Button::Look::Ink, layout::PageMargin, kBottomY,
                                        kButtonWidth, "check-mark");
  done.onClick = [&paper] { paper.OnClick_Done(); };

  GameObject& right = paper.RightPage();
  ViewBuilder::Icon(right, "Emblem", "compass", palette::Brass, (ViewBuilder::kPageWidth - 360) / 2, 200, 360);
  Button& credits = ViewBuilder::LidButton(right, "Credits", Paper_Credits::kTitle,
                                           Button::Look::Parchment, (ViewBuilder::kPageWidth - kButtonWidth) / 2, 660,
                                           kButtonWidth, "scroll-unfurled");
  credits.onClick = [&paper] { paper.OnClick_Credits(); };

  // These handlers hold a reference to the page, so the page has to live as long as the widgets
  // that call them.
  paper.bgm_volume->onChanged = [&paper](float) { paper.OnBGMChange(); };
  paper.sfx_volume->onChanged = [&paper](float) { paper.OnSFXChange(); };
  paper.list_language->onChanged = [&paper](int) { paper.OnLanguageChange(); };
  paper.controls_.Load(paper.is_init);
}

void Paper_Setting::OnBGMChange() {
  if (is_init) InGameManager::I()->ChangeBGMVolume(bgm_volume->value());
}

void Paper_Setting::OnSFXChange() {
  if (is_init) InGameManager::I()->ChangeSFXVolume(sfx_volume->value());
}

void Paper_Setting::OnLanguageChange() {
  // The position in the dropdown is used directly as the enum value, so the entries must stand in
  // the order of eLanguage, counted from zero. A reordered list would switch to the wrong
  // language.
  if (is_init) InGameManager::I()->ChangeLanguage(static_cast<eLanguage>(list_language->selected()));
}

void Paper_Setting::OnClick_Done() { UIManager::I()->Show_Paper(false, eUI_Paper::Page_Main); }

void Paper_Setting::OnClick_Credits() { UIManager::I()->Show_Paper(true, eUI_Paper::Page_Credits); }

}  // namespace tidebook
