#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tidebook {

// Reads an icon set in the iconify JSON layout ("icons" of SVG bodies, "aliases" naming a
// parent, the set's "width" and "height") in one pass over the text, building no document:
// the vendored set is megabytes and the cover's emblem waits for it at start.
class IconSetReader {
 public:
  struct Icon {
    std::string body;
    int width = 512;
    int height = 512;
  };
  struct Set {
    std::unordered_map<std::string, Icon> icons;
    std::unordered_map<std::string, std::string> aliases;  // name -> parent
  };

  // Throws std::runtime_error naming the byte offset when the text is not JSON of that layout.
  static Set Parse(std::string_view text);

 private:
  explicit IconSetReader(std::string_view text) : text_(text) {}

  Set ReadSet();

  // Each reads one value at the cursor (after whitespace) and leaves the cursor past it.
  std::string ReadString();
  int ReadInteger();
  void SkipValue();
  // Calls on_member(key) for each member of an object; on_member reads or skips the value.
  template <typename OnMember>
  void ReadObject(OnMember on_member);

  void SkipSpace();
  char Peek();
  void Expect(char wanted);
  [[noreturn]] void Fail(std::string_view what) const;

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace tidebook
