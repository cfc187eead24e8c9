#pragma once

#include <functional>
#include <string>

#include "ui/frame/Popup_Base.h"

namespace tidebook {

class GameObject;
class Label;
class TextInput;
class d_Sailor;

// Asks for a name: the captain's, when a new story is begun, or any other (a ship's) with a
// callback that receives it. An empty field keeps the proposed name.
class Popup_ChangeName : public Popup_Base {
 public:
  static constexpr std::size_t kMaxNameLength = 16;
  static void BuildView(GameObject& view);

  Label* text_title = nullptr;
  TextInput* input = nullptr;
  // The proposed name, shown in the field while nothing is typed.
  Label* input_base = nullptr;
  d_Sailor* sailor_data = nullptr;
  std::function<void(const std::string&)> callback_change_name;

  void Initialize_Captain(d_Sailor& _data);
  void Initialize(const std::string& title, const std::string& name,
                  std::function<void(const std::string&)> callback);
  void OnClick_Ok();
  // What OK would keep: the typed text (with a syllable the IME is still composing), or the
  // proposed name.
  std::string FinalName() const;

  void Update() override;

 private:
  void Show(const std::string& title, const std::string& name);
};

}  // namespace tidebook
