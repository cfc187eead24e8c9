#pragma once

#include <optional>
#include <type_traits>

namespace tidebook {

namespace stored_record_detail {
struct FieldProbe {
  template <typename Value>
  void operator()(const char*, Value&) const {}
};
}  // namespace stored_record_detail

// A stored record lists its stored fields once, in declaration order, through a static
//   template <typename Self, typename Visit> static void Fields(Self& self, Visit&& visit)
// that calls visit("name", self.name) per field; the same list writes and reads it.
template <typename T>
concept StoredRecord = requires(T& record) { T::Fields(record, stored_record_detail::FieldProbe{}); };

template <typename T>
struct IsOptionalValue : std::false_type {};
template <typename T>
struct IsOptionalValue<std::optional<T>> : std::true_type {};

}  // namespace tidebook
