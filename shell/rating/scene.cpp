/*
 * Builds the rate and feedback panels on the menu's canvas and stores them in ShowAd, whose
 * methods open and close them. Tapping a star calls EnableStars, which lights the row up to it and
 * shows one of two buttons. The rate button is wired to btnYesRate and the rate dialog; the
 * feedback button goes through btnNeverRate, which can open the second panel.
 */
#include "shell/rating/rating.h"
#include "shell/scenes.h"
#include "widgets/widgets.h"

using namespace widgets;

namespace {

constexpr int kStars = 5;
// Puts both panels above the promotion panel, which is at kPanelOrder + 20.
constexpr int kOrder = theme::kPanelOrder + 30;

Node& ratePanel(Node& canvas, ShowAd& holder) {
  constexpr Vec2 kWide{760, theme::kButtonHeight};
  constexpr Vec2 kHalf{366, 150};
  const Panel made = panel(canvas, "RatePanel", {880, 1060}, kOrder);
  emblem(made.card, "heart", theme::kWrong);
  label(made.card, "Heading", &Texts::Loving_it, {0, 330}, {kWide.x, 120}, theme::kTitleSize);
  label(made.card, "Message", &Texts::Did_you_enjoy_playing_our, {0, 205}, {kWide.x, 120}, theme::kBodySize,
        theme::kSoftInk);

  auto& row = made.card.add<RateUsStarHandler>();
  for (int i = 0; i < kStars; ++i) {
    Node& place =
        group(made.card, "btnStar" + std::to_string(i + 1), gridCell(i, kStars, 1, Vec2(152)) + Vec2{0, 50}, Vec2(148));
    icon(place, "star_outline", {0, 0}, 140, theme::kSoftInk.lighter(0.4f));
    Node& lit = icon(place, "star", {0, 0}, 152, theme::kGold).node();
    lit.add<Animator>(animations::popIn());
    // Only the lit star joins the row, so the outline beneath it stays when the star is switched
    // off.
    row.stars.emplace_back(lit);
    // i counts from 0 but the target is a number of stars: the third one passes 3, which brings up
    // the rate button.
    tappable(place).onClick(row, &RateUsStarHandler::EnableStars, i + 1);
  }

  // Until a star is lit, a pale place shows where the next step will be.
  const Vec2 nextStep{0, -160};
  // Made before the two buttons that share its spot, so whichever is shown covers it.
  label(box(made.card, "Place", nextStep, kWide, theme::kMist, theme::kButtonRadius).node(), "Label", &Texts::Rate_Us,
        {0, 0}, kWide - 40.0f, theme::kButtonTextSize, theme::kSoftInk.lighter(0.15f));
  row._rateUsBtn = button(made.card, "btnRateUs", &Texts::Rate_Us, nextStep, kWide, theme::kRight)
                       .onClick(holder, &ShowAd::btnYesRate)
                       .onClick([] {
                         if (PopupView::instance) PopupView::instance->OnRatePopUp();
                       })
                       .node();
  row._feedbackBtn = button(made.card, "btnFeedback", &Texts::Feedback, nextStep, kWide, theme::kBlue)
                         .onClick(holder, &ShowAd::btnNeverRate)
                         .node();
  // Needs both button fields set, for it switches them off to give the starting state with no star
  // lit.
  row.AskLater();

  button(made.card, "btnNever", &Texts::No, {-197, -370}, kHalf, theme::kSoftInk)
      .onClick(holder, &ShowAd::btnNeverRate);
  // Clears the stars before closing, so the panel comes up blank the next time it asks.
  button(made.card, "btnLater", &Texts::Later, {197, -370}, kHalf, theme::kSoftInk)
      .onClick(row, &RateUsStarHandler::AskLater)
      .onClick(holder, &ShowAd::btnLaterRate);
  return made.root;
}

}  // namespace

// A label takes its text once, so panels that outlived the menu would keep the language they were first shown in.
void buildRatePanels(Node& layer, ShowAd& holder) {
  holder.RatePanel = ratePanel(layer, holder);
  holder.FeedBackPanel =
      menuPanel(layer, "FeedBackPanel",
                {"message", theme::kBlue, &Texts::Feedback, &Texts::Would_you_like_give_us_feedback, kOrder},
                {{"btnYes", &Texts::Yes, theme::kRight, [&holder] { holder.btnFeedbackYes(); }},
                 {"btnNo", &Texts::No, theme::kBlue, [&holder] { holder.btnFeedbackNo(); }},
                 {"btnNever", &Texts::Dont_Show_Again, theme::kSoftInk, [&holder] { holder.btnFeedbackNever(); }}});
}
