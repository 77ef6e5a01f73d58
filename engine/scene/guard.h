#pragma once

#include <exception>

#include "engine/scene/log.h"
#include "engine/scene/node.h"

/// Runs game code for a node. An exception is logged with the node's path, and the frame goes on.
void guarded(const Node& node, auto&& code) {
  try {
    code();
  } catch (const std::exception& error) {
    logError(node.path() + ": " + error.what());
  }
}
