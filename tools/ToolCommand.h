#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tidebook {

// One subcommand of tidebook-tools. Each command file registers itself with a static
// ToolCommand::Registrar; main() looks the first argument up.
class ToolCommand {
 public:
  using Run = std::function<int(const std::vector<std::string>& arguments)>;

  struct Entry {
    std::string usage;
    Run run;
  };

  struct Registrar {
    Registrar(const std::string& name, const std::string& usage, Run run);
  };

  static const std::map<std::string, Entry>& All();

 private:
  static std::map<std::string, Entry>& Registry();
};

}  // namespace tidebook
