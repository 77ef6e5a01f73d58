#pragma once

#include <string_view>

#include "engine/services/services.h"

/// The platform's name for a locale's language: "de", "" gives "German"; "zh", "TW" gives "ChineseTraditional".
std::string languageName(std::string_view language, std::string_view country);

class DesktopDevice : public Device {
 public:
  std::string systemLanguage() const override;
  bool isIos() const override;
  Reachability reachability() const override;

 private:
  void openCheckedLink(const std::string& link) override;
};
