/*
 * Keeps handlers together with a Ref to each listener and calls them in the order they subscribed,
 * passing over absent listeners.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

/// Something that a service announces to any number of components.
template <class... Args>
class Event {
 public:
  template <class T>
  void subscribe(T& listener, void (T::*handler)(Args...)) {
    listeners_.push_back({listener, [&listener, handler](Args... args) { (listener.*handler)(args...); }});
  }

  void unsubscribe(Component& listener) {
    // Entries of absent listeners are swept out here as well.
    std::erase_if(listeners_, [&](const Listener& entry) { return !entry.who || entry.who == listener; });
  }

  void raise(Args... args) const {
    // Walks a copy, because a handler may subscribe or unsubscribe; one removed meanwhile is still
    // called this time.
    for (const Listener& entry : std::vector(listeners_)) {
      if (entry.who) guarded(entry.who->node(), [&] { entry.call(args...); });
    }
  }

 private:
  struct Listener {
    Ref<Component> who;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};
