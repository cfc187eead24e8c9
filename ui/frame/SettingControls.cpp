/*
 * Builds the rows for music volume, effects volume and language, and fills them from the system
 * record. Build comes first and gives back pointers to controls that live on the parent's child
 * nodes; Load then sets their values and tells the owner through a flag when they are ready.
 */
#include "ui/frame/SettingControls.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "frame/GameManager.h"
#include "rules/DataController.h"
#include "ui/frame/ViewBuilder.h"

namespace tidebook {

namespace {

constexpr float kVolumeStep = 0.05f;

// The language names, in value order.
std::vector<std::string> LanguageNames() { return {"Korean", "English"}; }

void RowLabel(GameObject& parent, const char* name, e_Language lid, float x, float y) {
  TextStyle style = ViewBuilder::LineStyle(type_size::Body, FontFace::SerifBold);
  style.vertical_align = TextVerticalAlign::Middle;
  ViewBuilder::LidText(parent, name, lid, style, x, y, SettingControls::kLabelWidth, SettingControls::kRowHeight);
}

}  // namespace

SettingControls SettingControls::Build(GameObject& parent, float x, float y, float width) {
  SettingControls controls;
  // The control starts after the label and a gap of 24, which is 314 from x, and takes the rest: a
  // width of 900 leaves 586.
  const float control_x = x + kLabelWidth + 24;
  const float control_w = width - kLabelWidth - 24;
  auto slider = [&](const char* label_name, const char* name, e_Language lid) {
    RowLabel(parent, label_name, lid, x, y);
    Slider& made = ViewBuilder::Node(parent, name, control_x, y, control_w, kRowHeight).AddComponent<Slider>();
    made.step = kVolumeStep;
    // The lambda moves the shared y down by 88 + 36 = 124, so rows starting at 0 lie at 0, 124 and
    // 248, the last being the language row.
    y += kRowHeight + kRowGap;
    return &made;
  };
  controls.bgm_volume = slider("BGMLabel", "BGMVolume", e_Language::BGM);
  controls.sfx_volume = slider("SFXLabel", "SFXVolume", e_Language::SFX);
  RowLabel(parent, "LanguageLabel", e_Language::Language, x, y);
  controls.list_language =
      &ViewBuilder::Node(parent, "Language", control_x, y, control_w, kRowHeight).AddComponent<Dropdown>(LanguageNames());
  return controls;
}

void SettingControls::Load(bool& is_init) {
  is_init = false;
  const DataController* game = GameManager::I()->DataController();
  // Without a record the controls stay as they are and the flag stays false.
  if (!game) return;
  bgm_volume->SetValue(game->BGM_Volume(), false);
  sfx_volume->SetValue(game->SFX_Volume(), false);
  list_language->SetOptions(LanguageNames());
  // The language's value serves as the index, so LanguageNames must keep the order of the enum.
  list_language->Select(static_cast<int>(game->Language()), false);
  is_init = true;
}

}  // namespace tidebook
