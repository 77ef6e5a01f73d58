/*
 * Passes a link on to the platform only if it begins with one of three lower-case schemes.
 */
#include "engine/services/services.h"

void Device::openLink(const std::string& link) {
  if (link.empty()) return;
  if (link.starts_with("http://") || link.starts_with("https://") || link.starts_with("market://")) {
    openCheckedLink(link);
  } else {
    logWarning("refused to open the link " + link);
  }
}
