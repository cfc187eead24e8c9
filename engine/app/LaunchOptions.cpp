/*
 * Turns command-line words into an options value and keeps one process-wide copy of such a value.
 * Both ways of parsing end in the same left-to-right walk, which throws at the first bad argument.
 * Parsing installs nothing: what other code reads stays at the defaults until a result is handed
 * to SetCurrent.
 */
#include "engine/app/LaunchOptions.h"

#include <charconv>
#include <stdexcept>

namespace tidebook {

namespace {

LaunchOptions& CurrentOptions() {
  static LaunchOptions options;
  return options;
}

std::uint64_t ParseCount(const std::string& flag, const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first non-digit, so "12x" converts to 12 but leaves `end` short and is
  // refused, as are "-1", empty text and overflow.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(flag + " needs a whole number, not \"" + text + "\"");
  }
  return value;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& arguments) {
  LaunchOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Moves `i` onto the value so the loop won't read it as a flag. Whatever follows is taken:
    // `--script --seed` gives the path "--seed".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw std::invalid_argument(flag + " needs a value");
      return arguments[++i];
    };
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--script") {
      options.script_path = value();
    } else if (flag == "--seed") {
      options.seed = ParseCount(flag, value());
    } else if (flag == "--frames") {
      options.max_frames = ParseCount(flag, value());
    } else if (flag == "--shot") {
      options.final_shot_path = value();
    } else {
      throw std::invalid_argument("unknown argument \"" + flag + "\"");
    }
  }
  return options;
}

LaunchOptions LaunchOptions::Parse(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return Parse(arguments);
}

const char* LaunchOptions::Usage() {
  return "usage: tidebook [--headless] [--script FILE] [--seed N] [--frames N] [--shot FILE.png]";
}

const LaunchOptions& LaunchOptions::Current() { return CurrentOptions(); }

void LaunchOptions::SetCurrent(LaunchOptions options) { CurrentOptions() = std::move(options); }

}  // namespace tidebook
