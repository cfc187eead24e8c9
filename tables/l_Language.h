#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tables/TableColumn.h"
#include "tables/TableRows.h"
#include "tables/eLanguage.h"
#include "tables/e_Language.h"

namespace tidebook {

// Every visible text, one row per text identifier, one column per language.
class l_Language : public TableRows<l_Language> {
 public:
  static constexpr std::string_view TableName = "l_Language";

  std::int32_t Id() const { return id; }
  const std::string& Code() const { return code; }
  const std::string& ENG() const { return eNG; }
  const std::string& KOR() const { return kOR; }
  const std::string& Desc() const { return desc; }

  // The columns in file order.
  template <typename Self, typename Visit>
  static void Columns(Self& self, Visit&& visit) {
    visit(TableColumn("Id").Key(), self.id);
    visit(TableColumn("Code"), self.code);
    visit(TableColumn("ENG"), self.eNG);
    visit(TableColumn("KOR"), self.kOR);
    visit(TableColumn("Desc"), self.desc);
  }
  // Also builds Dic; fails when a Code names no e_Language value or names one twice.
  static void LoadFromCSV(std::string_view csv, std::string_view source_name = {});
  static void Unload();

  static const std::optional<std::map<e_Language, const l_Language*>>& Dic() { return dic_; }

  // The text in the current language, with every backslash-n turned into a line break. An empty
  // cell gives the empty text (there is no fall-back to the other language); an id without a
  // row gives its decimal number, so a missing text shows up instead of failing.
  static std::string GetLanguage(e_Language id);
  static std::string GetLanguage(std::int32_t id);

  // The game sets this from the system record whenever the player's language changes.
  static void SetCurrentLanguage(eLanguage language) { current_language_ = language; }
  static eLanguage CurrentLanguage() { return current_language_; }
  // A load empties the loading thread's rows found by id; another thread that looked texts up
  // before forgets its own after the load, whose rows replaced the ones they point into.
  static void ForgetFoundRows() { DicId.clear(); }

 private:
  std::int32_t id = 0;
  std::string code;
  std::string eNG;
  std::string kOR;
  std::string desc;

  static inline std::optional<std::map<e_Language, const l_Language*>> dic_;
  // Rows by Id, filled by the look-ups; emptied when the rows it points into are replaced.
  // Filled as ids are asked for, and the language set by each loaded save: per thread.
  static inline thread_local std::unordered_map<std::int32_t, const l_Language*> DicId;
  static inline thread_local eLanguage current_language_ = eLanguage::English;
};

}  // namespace tidebook
