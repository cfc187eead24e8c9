#include "ui/frame/Translation.h"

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

void Translation::OnEnable() {
  if (auto parsed = e_Language::FromName(Code)) eCode = *parsed;
  Refresh();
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
