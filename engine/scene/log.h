#pragma once

#include <string_view>

// Messages for developers; a player never sees them.
void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);
