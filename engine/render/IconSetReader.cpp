/*
 * Walks a single cursor, at_, forward through JSON text and fills maps of icons and aliases as it
 * goes. ReadObject drives the walk: it reads a member's name, then hands control to a callback
 * that must consume exactly one value before the object's next comma or closing brace is looked
 * for. Callbacks nest, one level for the set, one for its icons or aliases and one for their
 * fields. A failed check leaves by an exception, so a caller gets a whole set or none.
 */
#include "engine/render/IconSetReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace tidebook {

namespace {

// Lead byte first, then six bits in each byte after it: 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

// The reader lives for this call only and the set owns copies of its strings, so text need not
// outlive the call.
IconSetReader::Set IconSetReader::Parse(std::string_view text) { return IconSetReader(text).ReadSet(); }

IconSetReader::Set IconSetReader::ReadSet() {
  Set set;
  bool has_icons = false;
  // An icon without its own size takes the set's, which the layout puts after the icons.
  std::optional<int> set_width, set_height;
  // The two sizes are optional separately, so an icon that gives only its height still takes the
  // set's width.
  std::unordered_map<std::string, std::pair<std::optional<int>, std::optional<int>>> own_sizes;
  ReadObject([&](const std::string& key) {
    if (key == "icons") {
      has_icons = true;
      ReadObject([&](const std::string& name) {
        Icon icon;
        bool has_body = false;
        std::optional<int> width, height;
        // Each branch has to consume the value, unknown fields included; otherwise ReadObject
        // would find the value where it wants a comma or a brace.
        ReadObject([&](const std::string& field) {
          if (field == "body") {
            icon.body = ReadString();
            has_body = true;
          } else if (field == "width") {
            width = ReadInteger();
          } else if (field == "height") {
            height = ReadInteger();
          } else {
            SkipValue();
          }
        });
        if (!has_body) Fail("the icon \"" + name + "\" has no body");
        // When a name appears twice the later icon wins whole. Erasing matters here: without it a
        // later icon that gives no size would inherit the size of the one it replaced.
        if (width || height) own_sizes.insert_or_assign(name, std::pair{width, height});
        else own_sizes.erase(name);
        set.icons.insert_or_assign(name, std::move(icon));
      });
    } else if (key == "aliases") {
      ReadObject([&](const std::string& name) {
        std::string parent;
        ReadObject([&](const std::string& field) {
          if (field == "parent") parent = ReadString();
          else SkipValue();
        });
        // The parent is not looked up here, since the icons may come later in the text; an alias
        // without a parent member is stored with an empty one.
        set.aliases.insert_or_assign(name, std::move(parent));
      });
    } else if (key == "width") {
      set_width = ReadInteger();
    } else if (key == "height") {
      set_height = ReadInteger();
    } else {
      SkipValue();
    }
  });
  SkipSpace();
  // Only whitespace may follow the set's closing brace.
  if (at_ != text_.size()) Fail("text after the icon set");
  if (!has_icons) Fail("no \"icons\"");
  // Sizes are settled only now, with the whole set read. In a set of width 24 and no height, an
  // icon with its own height of 16 becomes 24 by 16, and one with no size becomes 24 by 512.
  for (auto& [name, icon] : set.icons) {
    const auto own = own_sizes.find(name);
    const std::optional<int> width = own == own_sizes.end() ? std::nullopt : own->second.first;
    const std::optional<int> height = own == own_sizes.end() ? std::nullopt : own->second.second;
    icon.width = width.value_or(set_width.value_or(512));
    icon.height = height.value_or(set_height.value_or(512));
  }
  return set;
}

template <typename OnMember>
void IconSetReader::ReadObject(OnMember on_member) {
  Expect('{');
  if (Peek() == '}') {
    ++at_;
    return;
  }
  while (true) {
    if (Peek() != '"') Fail("a member name expected");
    const std::string key = ReadString();
    Expect(':');
    on_member(key);
    // A comma leads back to the check for a quote, so a trailing comma before the closing brace
    // fails.
    const char next = Peek();
    ++at_;
    if (next == '}') return;
    if (next != ',') Fail("',' or '}' expected");
  }
}

std::string IconSetReader::ReadString() {
  Expect('"');
  std::string out;
  while (true) {
    // Most of the text is long runs without an escape: copy each run at once.
    const char* begin = text_.data() + at_;
    const char* end = text_.data() + text_.size();
    const char* quote = static_cast<const char*>(std::memchr(begin, '"', static_cast<std::size_t>(end - begin)));
    // This quote may be an escaped one; the search for a backslash before it settles that. In
    // a\"b" the first run stops at the backslash and yields a, the escape adds the quote, and the
    // second run yields b and ends the string.
    if (!quote) Fail("an unfinished string");
    const char* backslash = static_cast<const char*>(std::memchr(begin, '\\', static_cast<std::size_t>(quote - begin)));
    const std::size_t stop = static_cast<std::size_t>((backslash ? backslash : quote) - text_.data());
    out.append(text_.substr(at_, stop - at_));
    at_ = stop + 1;
    if (text_[stop] == '"') return out;
    if (at_ >= text_.size()) Fail("an unfinished escape");
    const char escaped = text_[at_++];
    switch (escaped) {
      case '"': case '\\': case '/': out += escaped; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto hex4 = [this] {
          unsigned value = 0;
          if (at_ + 4 > text_.size()) Fail("a short \\u escape");
          // The end is checked as well as the error because from_chars stops quietly at the first
          // character that is no hex digit: 00G1 would otherwise pass as 0.
          const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
          if (error != std::errc{} || end != text_.data() + at_ + 4) Fail("a broken \\u escape");
          at_ += 4;
          return static_cast<char32_t>(value);
        };
        char32_t code = hex4();
        if (code >= 0xD800 && code < 0xDC00 && text_.substr(at_, 2) == "\\u") {
          at_ += 2;
          const char32_t low = hex4();
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        break;
      }
      default:
        Fail("an unknown escape");
    }
  }
}

// Reads through a double, so that fractions and exponents are accepted too, and rounds halves away
// from zero: 24.5 gives 25.
int IconSetReader::ReadInteger() {
  SkipSpace();
  double value = 0;
  const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
  if (error != std::errc{}) Fail("a number expected");
  at_ = static_cast<std::size_t>(end - text_.data());
  return static_cast<int>(std::lround(value));
}

// Skipped strings, objects and numbers go through the same readers as wanted ones, so broken JSON
// fails even in a member nobody uses.
void IconSetReader::SkipValue() {
  const char next = Peek();
  if (next == '"') {
    ReadString();
  } else if (next == '{') {
    ReadObject([this](const std::string&) { SkipValue(); });
  } else if (next == '[') {
    ++at_;
    // An empty array is taken here because the loop below begins by demanding a value.
    if (Peek() == ']') {
      ++at_;
      return;
    }
    while (true) {
      SkipValue();
      const char after = Peek();
      ++at_;
      if (after == ']') return;
      if (after != ',') Fail("',' or ']' expected");
    }
  } else if (next == '-' || (next >= '0' && next <= '9')) {
    ReadInteger();
  } else {
    for (std::string_view word : {"true", "false", "null"}) {
      // Only the word itself is matched; the enclosing object or array then rejects whatever is
      // not a separator or its closing bracket.
      if (text_.substr(at_, word.size()) == word) {
        at_ += word.size();
        return;
      }
    }
    Fail("a value expected");
  }
}

void IconSetReader::SkipSpace() {
  while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
    ++at_;
  }
}

// Leaves the cursor on the character returned, which is inside the text, so callers may step past
// it without a bounds check of their own.
char IconSetReader::Peek() {
  SkipSpace();
  if (at_ >= text_.size()) Fail("the text ends early");
  return text_[at_];
}

void IconSetReader::Expect(char wanted) {
  if (Peek() != wanted) Fail(std::string("'") + wanted + "' expected");
  ++at_;
}

// The offset is where the cursor stands, which can be just past the offending character when the
// caller has already stepped over it.
void IconSetReader::Fail(std::string_view what) const {
  throw std::runtime_error(std::string(what) + " at byte " + std::to_string(at_));
}

}  // namespace tidebook
