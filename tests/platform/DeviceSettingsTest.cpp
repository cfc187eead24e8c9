#include "platform/DeviceSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tidebook {
namespace {

class SoftwareGlEnvironment {
 public:
  SoftwareGlEnvironment() {
    if (const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE")) saved_ = value;
  }
  ~SoftwareGlEnvironment() {
    if (saved_) ::setenv("LIBGL_ALWAYS_SOFTWARE", saved_->c_str(), 1); else ::unsetenv("LIBGL_ALWAYS_SOFTWARE");
  }

 private:
  std::optional<std::string> saved_;
};

// Mesa told to draw on the processor has no graphics processor to offer, whatever the devices;
// "0" and an empty value ask for nothing.
TEST(DeviceSettingsTest, SoftwareOpenGlAskedForMeansNoGraphicsProcessor) {
  SoftwareGlEnvironment restore;
  ::unsetenv("LIBGL_ALWAYS_SOFTWARE");
  const bool detected = DeviceSettings::Instance().HasGraphicsProcessor();
  ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  EXPECT_FALSE(DeviceSettings::Instance().HasGraphicsProcessor());
  for (const char* nothing_asked : {"0", ""}) {
    ::setenv("LIBGL_ALWAYS_SOFTWARE", nothing_asked, 1);
    EXPECT_EQ(DeviceSettings::Instance().HasGraphicsProcessor(), detected) << '"' << nothing_asked << '"';
  }
}

}  // namespace
}  // namespace tidebook
