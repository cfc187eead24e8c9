/*
 * Sorts an exception by type and error code: only a std::system_error, or a type derived from it
 * such as std::filesystem::filesystem_error, can yield one of the save refusals.
 */
#include "frame/CommandFailure.h"

#include <system_error>

namespace tidebook {

CommandRefusal CommandFailure::ReasonOf(const std::exception& failure) {
  const auto* system = dynamic_cast<const std::system_error*>(&failure);
  if (!system) return CommandRefusal::ActionFailed;
  const std::error_code code = system->code();
  // Comparing with std::errc conditions also matches platform codes that map to them.
  if (code == std::errc::no_space_on_device || code == std::errc::file_too_large) return CommandRefusal::SaveDiskFull;
  if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
      code == std::errc::operation_not_permitted) {
    return CommandRefusal::SaveReadOnly;
  }
  return CommandRefusal::SaveFailed;
}

}  // namespace tidebook
