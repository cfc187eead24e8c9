/*
 * Shows the text of a language code on a label and looks it up again when the UI manager reports a
 * language change. The string Code is the source: initialize and OnEnable parse it into eCode
 * before the lookup, so SetCode writes both and a later parse gives the same code.
 */
#include "ui/frame/Translation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Label.h"
#include "tables/l_Language.h"
#include "ui/frame/UIManager.h"

namespace tidebook {

void Translation::SetCode(e_Language code) {
  eCode = code;
  Code = code.Name();
  Refresh();
}

void Translation::Refresh() {
  if (!text_label) text_label = gameObject().GetComponent<Label>();
  if (text_label) text_label->SetText(l_Language::GetLanguage(eCode));
}

void Translation::Resolve() {
  const std::size_t first = Code.find_first_not_of(" \t\r\n");
  const std::size_t last = Code.find_last_not_of(" \t\r\n");
  const std::string trimmed = first == std::string::npos ? std::string() : Code.substr(first, last - first + 1);
  const auto parsed = e_Language::FromName(trimmed);
  eCode = parsed ? *parsed : e_Language::NotFound;
}

void Translation::initialize() {
  Resolve();
  Refresh();
}

void Translation::OnEnable() {
  Resolve();
  Refresh();
  // Zero means not subscribed, so enabling twice adds one callback. Unsubscribe sets it back to
  // zero, which also makes OnDestroy after OnDisable harmless.
  if (subscription_ == 0) {
    if (UIManager* manager = UIManager::I()) {
      subscription_ = manager->change_language_handler.Add([this] { Refresh(); });
    }
  }
}

void Translation::Unsubscribe() {
  if (subscription_ == 0) return;
  if (UIManager::ExistInstance()) UIManager::I()->change_language_handler.Remove(subscription_);
  subscription_ = 0;
}

void Translation::OnDisable() { Unsubscribe(); }
void Translation::OnDestroy() { Unsubscribe(); }

}  // namespace tidebook
