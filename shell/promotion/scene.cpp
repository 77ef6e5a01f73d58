/*
 * Builds the More Games panel, with a video and a tile for each promoted app, and the confirmation
 * panel that a tile leads to. A tile calls its GotoLink method, which finds or creates the
 * confirmation panel and has it filled. Both builders walk kPromotedApps, the first for the tiles
 * and the second for the icons kept in OfflineBanners.
 */
#include "shell/addresses.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/promotion/offline_banners.h"
#include "shell/promotion/vplayer.h"
#include "shell/scenes.h"
#include "widgets/widgets.h"

using namespace widgets;

namespace {

void video(Node& card) {
  constexpr Vec2 kSize{832, 468};
  // The frame is 32 larger each way, 864 by 500, which leaves a border of 16 around the picture.
  Node& frame = box(card, "btnVideo", {0, 400}, kSize + 32.0f, theme::kInk, 32).node();
  Node& screen = group(frame, "Video", {0, 0}, kSize);
  auto& rawImage = screen.add<RawImage>();
  auto& videoPlayer = screen.add<VideoPlayer>();
  auto& player = screen.add<Vplayer>();
  player.rawImage = rawImage;
  player.videoPlayer = videoPlayer;
  player._clips = {"crumwell", "pomberly"};
  // Links pair with the clips by position, since Vplayer uses one index for both.
  player._gameLinksAndroid = player._gameLinksIOS = {addresses::kCrumwell, addresses::kPomberly};
  tappable(frame).onClick(player, &Vplayer::btnGame);
}

}  // namespace

Node& buildMoreGamesPanel(Node& canvas, MainMenuManager& menu) {
  constexpr int kFirstRow = 3;
  constexpr Vec2 kPitch{292, 330};
  const Panel made = panel(canvas, "MoreGamesPanel", {theme::kContentWidth, 1700});
  label(made.card, "Heading", &Texts::MoreGames, {0, 745}, {880, 130}, 76);
  video(made.card);

  auto& links = made.card.add<GotoLink>();
  for (int i = 0; i < std::ssize(kPromotedApps); ++i) {
    const PromotedApp& app = kPromotedApps[i];
    // Three tiles fill the first row and the other two share a second: i = 3 takes cell 0 of a row
    // of two, moved down by 330.
    const Vec2 at =
        i < kFirstRow ? gridCell(i, kFirstRow, 1, kPitch) : gridCell(i - kFirstRow, 2, 1, kPitch) - Vec2{0, kPitch.y};
    Node& tile = group(made.card, std::string("btn") + app.key, at + Vec2{0, -55}, {280, 310});
    picture(tile, "Icon", app.icon, {0, 45}, Vec2(210));
    label(tile, "Label", app.title, {0, -112}, {280, 88}, 36).verticalAlign = VerticalAlign::Top;
    tappable(tile).onClick(links, app.choose);
  }
  button(made.card, "btnClose", &Texts::CLOSE, {0, -705}, {560, 150}, theme::kSoftInk)
      .onClick(menu, &MainMenuManager::btnMoreGames);
  return made.root;
}

Node& buildPromotionPanel(Node& parent) {
  constexpr Vec2 kButton{740, theme::kButtonHeight};
  Node& root = canvas(parent, "OfflineBanner");
  // GotoLink::choose uses this tag to find a panel that already exists.
  root.tag = OfflineBanners::kTag;
  auto& banners = root.add<OfflineBanners>();
  // Description can stay empty because Confirm takes the title and the text from texts() and only
  // the icon from here.
  for (const PromotedApp& app : kPromotedApps) banners.*app.data = {app.icon, app.key, ""};

  // Above More Games, from which it is opened and which the menu puts at kPanelOrder + 10.
  const Panel made = panel(root, "ConfirmationPanel", {860, 1240}, theme::kPanelOrder + 20);
  banners.ConfirmationPanel = made.root;
  banners._icon = picture(made.card, "Icon", "promo/tolvani", {0, 400}, Vec2(300));
  banners._gameName = label(made.card, "GameName", "", {0, 165}, {760, 110}, 76);
  banners._description = label(made.card, "Description", "", {0, -20}, {740, 240}, theme::kBodySize, theme::kSoftInk);
  button(made.card, "btnViewDetails", &Texts::View_Details, {0, -260}, kButton, theme::kRight)
      .onClick(banners, &OfflineBanners::btnViewDetails);
  button(made.card, "btnClose", &Texts::CLOSE, {0, -460}, kButton, theme::kSoftInk)
      .onClick(banners, &OfflineBanners::btnHideConfirmationPanel);
  return root;
}
