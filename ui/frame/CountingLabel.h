#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace tidebook {

class Label;

// A number on a label that counts up or down to each new value instead of jumping to it.
class CountingLabel : public Component {
 public:
  static constexpr double kSeconds = 0.45;

  // The format takes the number as {0}, thousands grouped ("{0:#,##0}").
  std::string format = "{0:#,##0}";

  // The first value is written at once; later ones are counted to.
  void SetValue(std::int32_t value);
  std::int32_t value() const { return target_; }

 private:
  void Write(std::int32_t shown);
  Label& label() const;

  bool has_value_ = false;
  std::int32_t target_ = 0;
  std::int32_t shown_ = 0;
};

}  // namespace tidebook
