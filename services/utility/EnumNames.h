#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tidebook {

// Names of the table enumerations, as the CSV files and the resource paths spell them.
//
// To give an `e_` enumeration its names, specialise EnumNames next to the enumeration:
//
//   enum class e_ShipType : std::int32_t { Sloop = 1, Brigantine = 2 };
//
//   template <>
//   struct EnumNames<e_ShipType> {
//     static constexpr std::string_view TypeName = "e_ShipType";
//     static constexpr std::array entries = std::to_array<EnumEntry<e_ShipType>>({
//         {"Sloop", e_ShipType::Sloop},
//         {"Brigantine", e_ShipType::Brigantine},
//     });
//   };
//
// Then EnumFromName, EnumFromNumber, EnumName and EnumNumber work for it, CsvRow::Enum reads its
// cells by name or number, and a duplicated name or value fails to compile.
//
// An enumeration too large to list (e_Language) specialises EnumText directly instead, with the
// same five members as the primary template below.
template <typename E>
struct EnumEntry {
  std::string_view name;
  E value;
};

template <typename E>
struct EnumNames;

template <typename Entries>
constexpr bool EnumEntriesAreDistinct(const Entries& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[i].name == entries[j].name || entries[i].value == entries[j].value) return false;
    }
  }
  return true;
}

template <typename E>
struct EnumText;

template <typename E>
  requires requires { EnumNames<E>::entries; }
struct EnumText<E> {
  static_assert(EnumEntriesAreDistinct(EnumNames<E>::entries),
                "an enumeration lists a name or a value twice");

  static constexpr std::string_view TypeName = EnumNames<E>::TypeName;

  static std::int32_t Number(E value) { return static_cast<std::int32_t>(value); }

  static std::optional<E> FromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::entries) {
      if (entry.name == name) return entry.value;
    }
    return std::nullopt;
  }

  static std::optional<E> FromNumber(std::int64_t number) {
    for (const auto& entry : EnumNames<E>::entries) {
      if (Number(entry.value) == number) return entry.value;
    }
    return std::nullopt;
  }

  // The empty text for a number that names no value.
  static std::string Name(E value) {
    for (const auto& entry : EnumNames<E>::entries) {
      if (entry.value == value) return std::string(entry.name);
    }
    return {};
  }
};

template <typename E>
concept TableEnum = requires(E value, std::string_view name, std::int64_t number) {
  { EnumText<E>::TypeName } -> std::convertible_to<std::string_view>;
  { EnumText<E>::Number(value) } -> std::same_as<std::int32_t>;
  { EnumText<E>::FromName(name) } -> std::same_as<std::optional<E>>;
  { EnumText<E>::FromNumber(number) } -> std::same_as<std::optional<E>>;
  { EnumText<E>::Name(value) } -> std::same_as<std::string>;
};

template <TableEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  return EnumText<E>::FromName(name);
}

template <TableEnum E>
std::optional<E> EnumFromNumber(std::int64_t number) {
  return EnumText<E>::FromNumber(number);
}

template <TableEnum E>
std::string EnumName(E value) {
  return EnumText<E>::Name(value);
}

template <TableEnum E>
std::int32_t EnumNumber(E value) {
  return EnumText<E>::Number(value);
}

}  // namespace tidebook
