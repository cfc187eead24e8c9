#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/render/Drawable.h"

namespace tidebook {

class GameObject;
class Label;

// A choice among a few texts. A tap opens the options below it, above everything else; a tap on
// an option picks it, a tap anywhere else closes them.
class Dropdown : public Drawable, public PointerHandler {
 public:
  explicit Dropdown(std::vector<std::string> options = {}, int selected = 0);

  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& options() const { return options_; }
  int selected() const { return selected_; }
  void Select(int index, bool notify = true);
  std::function<void(int)> onChanged;

  bool IsOpen() const { return list_ != nullptr; }
  void Open();
  void Close();
  // The object holding the open options (a root), or none.
  GameObject* optionList() const { return list_; }

  bool HandlesPress() const override { return true; }
  void OnClick(const PointerEvent& event) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Draw(const DrawContext& context) override;

 private:
  void RefreshCaption();

  std::vector<std::string> options_;
  int selected_;
  Label* caption_ = nullptr;
  GameObject* list_ = nullptr;
};

}  // namespace tidebook
