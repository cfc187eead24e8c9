#pragma once

#include <string>

#include "engine/core/Component.h"
#include "tables/e_Language.h"
#include "ui/frame/CallbackList.h"

namespace tidebook {

class Label;

// Keeps a fixed label in the current language: it reads its text when the label is shown and
// again on every language change while it is shown.
class Translation : public Component {
 public:
  Translation() = default;
  explicit Translation(e_Language code) : eCode(code), Code(code.Name()) {}

  e_Language eCode;
  std::string Code;
  // The label it drives; the label on the same object when not set.
  Label* text_label = nullptr;

  void SetCode(e_Language code);
  void Refresh();
  // Resolves Code and sets the text once, without following language changes.
  void initialize();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Code with its blanks trimmed names the text; anything else shows NotFound.
  void Resolve();
  void Unsubscribe();

  CallbackList::Id subscription_ = 0;
};

}  // namespace tidebook
