/*
 * Runs the story simulator from the command line. Arguments are parsed into SimArguments, the
 * table folder is checked for problems, a save folder is chosen if saves go to disk, and then the
 * simulator plays and its summary is printed. The order matters: bad input is refused before a
 * folder is created or a story starts. Exit code 0 means a finished run, 1 a broken rule and 2 a
 * run that could not start.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/AppFolder.h"
#include "rules/sim/SimulationViolation.h"
#include "rules/sim/StorySimulator.h"
#include "tables/TableChecker.h"
#include "tools/ToolCommand.h"

namespace tidebook {
namespace {

// Shared by the usage message and the registration at the bottom. It must stay above kSim, because
// objects in one source file are initialised from top to bottom.
const std::string kArguments =
    "sim [--stories N] [--voyages M] [--seed S] [--tables DIR] [--json] [--no-disk] [--jobs N] "
    "[--check-saves every|day|voyage|off]";

std::filesystem::path ResourceRoot() {
  // A variable that is set but empty counts as unset, and the path fixed at build time is used.
  if (const char* root = std::getenv("TIDEBOOK_RESOURCES"); root && *root) return root;
  return TIDEBOOK_RESOURCE_DIR;
}

struct SimArguments {
  StorySimulator::Options options;
  std::filesystem::path tables = ResourceRoot() / "data" / "CsvTable" / "CSVOutput";
  bool json = false;
};

// Accepts text only if all of it is one number of at least minimum. For "12x" stoll returns 12 but
// has used 2 of 3 characters, so the result is nullopt. Text without digits, or too large for long
// long, makes stoll throw and ends the same way.
std::optional<long long> Number(const std::string& text, long long minimum) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used != text.size() || value < minimum) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

constexpr long long kMostJobs = 1024;

std::optional<StorySimulator::SaveChecks> SaveChecksNamed(const std::string& name) {
  using SaveChecks = StorySimulator::SaveChecks;
  if (name == "every") return SaveChecks::Every;
  if (name == "day") return SaveChecks::Day;
  if (name == "voyage") return SaveChecks::Voyage;
  if (name == "off") return SaveChecks::Off;
  return std::nullopt;
}

std::optional<SimArguments> Parse(const std::vector<std::string>& arguments) {
  SimArguments parsed;
  parsed.options.voyages = 10;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--json") {
      parsed.json = true;
      continue;
    }
    if (name == "--no-disk") {
      parsed.options.to_disk = false;
      continue;
    }
    // From here on every option takes a value, so a name in last place is an error.
    if (i + 1 >= arguments.size()) return std::nullopt;
    const std::string& value = arguments[++i];
    if (name == "--tables") {
      parsed.tables = value;
      continue;
    }
    if (name == "--check-saves") {
      const std::optional<StorySimulator::SaveChecks> rate = SaveChecksNamed(value);
      if (!rate) return std::nullopt;
      parsed.options.check_saves = *rate;
      continue;
    }
    const std::optional<long long> number = Number(value, name == "--seed" ? 0 : 1);
    // The seed may run from 0 to 10^18, which fits long long; the other numbers run from 1 to
    // 10^9, which keeps the casts to int below from overflowing.
    if (!number || *number > 1'000'000'000LL * (name == "--seed" ? 1'000'000'000LL : 1)) return std::nullopt;
    if (name == "--stories") {
      parsed.options.stories = static_cast<int>(*number);
    } else if (name == "--voyages") {
      parsed.options.voyages = static_cast<int>(*number);
    } else if (name == "--seed") {
      parsed.options.seed = static_cast<std::uint64_t>(*number);
    } else if (name == "--jobs" && *number <= kMostJobs) {
      parsed.options.jobs = static_cast<int>(*number);
    } else {
      return std::nullopt;
    }
  }
  return parsed;
}

// Without TIDEBOOK_HOME the saves go to a fresh temporary folder, never to the player's own.
bool PrepareSaveFolder() {
  if (const char* home = std::getenv("TIDEBOOK_HOME"); home && *home) return true;
  std::string pattern = (std::filesystem::temp_directory_path() / "tidebook-sim-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, which is why the pattern is a writable string.
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "tidebook-tools: cannot create a temporary save folder\n");
    return false;
  }
  // Has to happen before AppFolder::Path() is asked and the simulator starts, so that both see the
  // new folder.
  setenv("TIDEBOOK_HOME", pattern.c_str(), 1);
  return true;
}

int Simulate(const std::vector<std::string>& arguments) {
  const std::optional<SimArguments> parsed = Parse(arguments);
  if (!parsed) {
    std::fprintf(stderr, "usage: tidebook-tools %s\n", kArguments.c_str());
    return 2;
  }
  if (!std::filesystem::is_directory(parsed->tables)) {
    std::fprintf(stderr, "tidebook-tools: %s is no folder\n", parsed->tables.string().c_str());
    return 2;
  }
  const TableChecker::Report report = TableChecker(parsed->tables).Run();
  if (!report.Clean()) {
    // Copied by value so that source can be widened to the full path; the report itself is const.
    for (TableProblem problem : report.problems) {
      problem.source = (parsed->tables / problem.source).string();
      std::fprintf(stderr, "%s\n", problem.Describe().c_str());
    }
    std::fprintf(stderr, "tidebook-tools: the simulator plays only a table set without problems\n");
    return 2;
  }
  if (parsed->options.to_disk) {
    if (!PrepareSaveFolder()) return 2;
    // Goes to stderr, so that stdout carries nothing but the summary and --json output can be
    // piped.
    std::fprintf(stderr, "saving to %sSave/\n", AppFolder::Path().c_str());
  }

  try {
    StorySimulator simulator(parsed->options);
    const SimulationSummary summary = simulator.Run();
    std::printf("%s", parsed->json ? summary.Json().c_str() : summary.Text().c_str());
    return 0;
  } catch (const SimulationViolation& violation) {
    std::fprintf(stderr, "violation: %s\n", violation.what());
    return 1;
  }
}

const ToolCommand::Registrar kSim("sim",
                                  kArguments + "  play whole stories headless, checking the rules after every operation",
                                  Simulate);

}  // namespace
}  // namespace tidebook
