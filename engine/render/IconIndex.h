#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tidebook {

// An Iconify icon set (a JSON file of several megabytes) known by where each icon's drawing
// lies in the file: the names, sizes and aliases stay in memory, a drawing is read from the
// file when an icon is first rasterised.
class IconIndex {
 public:
  struct Icon {
    std::string body;  // the SVG elements inside <svg>
    int width = 512;
    int height = 512;
  };

  // The index of the file at path, read once per process; an unreadable or broken file gives
  // an empty index and says why.
  static std::shared_ptr<const IconIndex> Shared(const std::string& path);
  static IconIndex Read(const std::string& path);

  // The icon an alias stands for (a few hops at most), or the name itself.
  std::string Resolve(std::string_view name) const;
  bool Contains(const std::string& name) const { return icons_.count(name) > 0; }
  // The icon's drawing read from the file; none (logged) when the file no longer holds it.
  std::optional<Icon> Load(const std::string& name) const;

  std::size_t size() const { return icons_.size(); }

 private:
  friend class IconIndexReader;
  struct Entry {
    std::size_t from = 0;  // after the "body" key
    std::size_t to = 0;    // after the body's closing quote
    int width = 0;         // 0: the set's
    int height = 0;
  };

  std::string path_;
  int width_ = 512;
  int height_ = 512;
  std::unordered_map<std::string, Entry> icons_;
  std::unordered_map<std::string, std::string> aliases_;
};

}  // namespace tidebook
