#pragma once

#include "shell/menu/main_menu_manager.h"

/// The favourites list. An entry is a favourite while it stands under `FavContent`; the list is kept, newest first, in
/// the preference "Favourites".
class FavriteManager : public GameStarter {
 public:
  static inline Ref<FavriteManager> Instance;

  bool _isFav = false;   ///< While true, no game starts from the list.
  Ref<Node> FavButtons;  ///< Holds the entries that are not favourites.
  Ref<Node> FavContent;
  Ref<Node> FavDetTex;  ///< Says that the list is empty.
  Ref<Node> FavPanel;
  Controller FavShowANim;
  Controller FavHideAnim;
  Ref<Node> CategorySelector;

  /// Adds the game that the current selection is named after or, if the selection is a favourite's entry, removes it.
  void AddtoFavrite();

  void onCreate() override;
  void onStart() override { _isFav = false; }

 private:
  void play(int page, int GameID) override;
  void add(const std::string& name);
  void remove(Node& entry);
  void save() const;
  static Routine setAnimatorOff(Ref<Node> entry);
};
