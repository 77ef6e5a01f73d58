/*
 * Moves game entries between the stock, FavButtons, and the visible list, FavContent, and stores
 * the list's names, separated by commas, after each change. Startup reads the names back and
 * attaches the entries that match, so the entries must already stand under FavButtons by then.
 * Names that match nothing are skipped, and are gone after the next save.
 */
#include "shell/favourites/favrite_manager.h"

#include <sstream>

#include "engine/engine.h"

namespace {

constexpr const char* kFavouritesKey = "Favourites";
constexpr char kSeparator = ',';
constexpr float kEntryAnimationSeconds = 0.4f;

/// By name alone: what was stored is not to be read as a path.
Node* childNamed(const Node& parent, const std::string& name) {
  for (Node* child : parent.children()) {
    if (child->name == name) return child;
  }
  return nullptr;
}

}  // namespace

void FavriteManager::onCreate() {
  Instance = this;
  std::istringstream names(prefs().getString(kFavouritesKey));
  for (std::string name; std::getline(names, name, kSeparator);) {
    if (Node* entry = childNamed(*FavButtons, name)) entry->attachTo(*FavContent);
  }
  FavDetTex->setActive(FavContent->childCount() == 0);
}

void FavriteManager::save() const {
  std::string names;
  for (const Node* entry : FavContent->children()) {
    if (!names.empty()) names += kSeparator;
    names += entry->name;
  }
  prefs().setString(kFavouritesKey, names);
}

void FavriteManager::AddtoFavrite() {
  const Ref<Node> selected = currentSelection();
  if (!selected || !selected->parent()) return;
  selected->parent() == FavContent.get() ? remove(*selected) : add(selected->name);
}

// Needs an entry still under FavButtons: for a name that is already a favourite, or matches no
// entry, the panel's animation is set and nothing else changes. The entry goes to the top before
// save, which writes the names in child order.
void FavriteManager::add(const std::string& name) {
  FavPanel->get<Animator>().setController(FavShowANim);
  Node* entry = childNamed(*FavButtons, name);
  if (!entry) return;
  entry->attachTo(*FavContent);
  auto& pulse = entry->get<Animator>();
  pulse.setEnabled(true);
  pulse.rewind();  // It may have been a favourite before.
  start(setAnimatorOff(entry));
  entry->setSiblingIndex(0);
  FavDetTex->setActive(false);
  save();
}

void FavriteManager::remove(Node& entry) {
  entry.attachTo(*FavButtons);
  save();
  if (FavContent->childCount() > 0) return;
  FavDetTex->setActive(true);
  FavPanel->get<Animator>().setController(FavHideAnim);
}

Routine FavriteManager::setAnimatorOff(Ref<Node> entry) {
  co_await delay(kEntryAnimationSeconds);
  entry->get<Animator>().setEnabled(false);
}

void FavriteManager::play(int page, int GameID) {
  if (_isFav) return;
  CategorySelector->setActive(false);
  GameStarter::play(page, GameID);
}
