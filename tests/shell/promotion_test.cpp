/*
 * Drives the whole app through its buttons and checks when the rating panel comes up, where its
 * answers lead, what the promotion pages open and how interstitials are spaced. Each test builds
 * its own TestApp, or one for each pass when it runs both online and offline. The helpers carry
 * the app to the screen under test, and the checks then read the visible nodes, the stored
 * preferences and the log. Waits after a press give the screens time to change before the next
 * look.
 */
#include <gmock/gmock.h>

#include "platform/headless_host.h"
#include "shell/addresses.h"
#include "shell/orv_ads_manager.h"
#include "shell/promotion/offline_banners.h"
#include "tests/support/test_app.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Selects a category and goes back; true when the rate panel came between, and then it stays open.
bool selectAsks(TestApp& app) {
  // The way back is taken at the start of the next call, not at the end of this one, so a panel
  // that came up is still there for the caller to answer.
  if (!app.look().shows("btnSelect")) app.press("btnBack");
  app.press("btnSelect");
  app.wait(0.3);
  return app.look().shows("RatePanel");
}

void openRatePanel(TestApp& app) {
  app.waitFor("btnFavourites");
  // With 3 stored, the very next selection asks, so a test need not go through three silent ones
  // first.
  prefs().setInt("AdsFrequency", 3);
  // An ASSERT needs a function that returns void, and its failure leaves only this helper, not the
  // test that called it.
  ASSERT_TRUE(selectAsks(app));
}

TEST(Rating, AsksAtTheFourthAndEighthOfNineSelectsUntilItIsAnswered) {
  TestApp app;
  app.waitFor("btnSelect");
  std::vector<int> asked;
  // Three rounds of nine: asking at 4 and 8 repeats at 9 + 4 = 13 and 9 + 8 = 17. Rounds would go
  // on to 22 and 26, but the fourth answer is a refusal, so those calls must stay silent.
  for (int call = 1; call <= 27; ++call) {
    if (!selectAsks(app)) continue;
    asked.push_back(call);
    app.press(asked.size() < 4 ? "btnLater" : "btnNever");
    if (asked.size() == 4) app.press("FeedBackPanel/Card/btnNever");
  }
  EXPECT_THAT(asked, ElementsAre(4, 8, 13, 17));
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs().getInt("AdsFrequency", -1), 0);
  EXPECT_EQ(prefs().getInt("RateUs") + prefs().getInt("Feedback"), 10);
}

TEST(Rating, ManyStarsLeadToTheStoreAndFewToFeedback) {
  for (const bool offline : {false, true}) {
    TestApp app({.offline = offline});
    openRatePanel(app);
    app.press("btnStar2");
    EXPECT_TRUE(app.look().canTap("btnFeedback"));
    app.press("btnStar3");
    app.press("RatePanel/Card/btnRateUs");
    // Offline the panel stays up and nothing is stored as rated, yet the dialog is logged either
    // way.
    EXPECT_EQ(app.look().shows("RatePanel"), offline);
    EXPECT_EQ(prefs().getInt("RateUs"), offline ? 0 : 5);
    EXPECT_THAT(
        app.logged(LogKind::Dialog),
        ElementsAre("Like this game? | Please rate to support future updates! | Rate app | Later | No, thanks"));
    app.answerDialog(offline ? RateAnswer::Declined : RateAnswer::Rated);
    EXPECT_THAT(app.logged(LogKind::Info), ElementsAre(offline ? "Declined Button pressed" : "Rate Button pressed"));
    EXPECT_EQ(app.count(LogKind::Link, "market://details?id=com.example.tolvani"), offline ? 0 : 1);
  }
}

TEST(Rating, AsksInTheLanguageThatWasChosenSinceItLastAsked) {
  TestApp app;
  openRatePanel(app);
  app.press("btnLater");
  for (const char* control : {"btnBack", "btnOptions", "btnLanguage", "Danish"}) {
    app.press(control);
    app.wait(0.3);
  }
  // The panel was already shown once in the first language, so its labels have to be set anew
  // rather than kept from that time.
  openRatePanel(app);
  EXPECT_EQ(app.look().text("btnLater/Label"), "Senere");
}

void openMoreGames(TestApp& app) {
  app.press("btnOptions");
  app.wait(0.3);
  app.press("btnMoreGames");
  app.wait(0.3);
}

TEST(Promotion, ShowsEachAppAndOpensItsPage) {
  for (const bool offline : {false, true}) {
    TestApp app({.offline = offline});
    openMoreGames(app);
    for (const PromotedApp& promoted : kPromotedApps) {
      app.press(std::string("btn") + promoted.key);
      app.wait(0.3);
      EXPECT_EQ(app.look().text("GameName"), texts().*promoted.title);
      app.press("btnViewDetails");
      // Offline there is exactly one tagged node after each of the apps, so the banners neither go
      // missing nor pile up from page to page.
      EXPECT_EQ(findAllTagged("OB").size(), offline ? 1u : 0u);
    }
    // The links come in the order of kPromotedApps, and the same ones are expected offline.
    EXPECT_THAT(app.logged(LogKind::Link), ElementsAre(addresses::kVardel, addresses::kCrumwell, addresses::kIstrane,
                                                       addresses::kPomberly, addresses::kTolvani));
  }
}

TEST(Promotion, TheVideoIsDecodedLoopsAndOpensItsOwnLink) {
  TestApp app;
  openMoreGames(app);
  app.wait(9);
  app.headless().draw();
  const auto planes = TestApp::find<RawImage>().texture->planes;
  // One and a half bytes for each pixel: 230400 for brightness and 115200 for the two quarter-size
  // colour planes, 345600 in all.
  EXPECT_EQ(planes.size(), 640u * 360 * 3 / 2);
  app.wait(0.5);
  EXPECT_TRUE(planes != TestApp::find<RawImage>().texture->planes);
  EXPECT_TRUE(app.headless().draw());
  app.press("btnVideo");
  EXPECT_THAT(app.logged(LogKind::Link), ElementsAre(testing::AnyOf(addresses::kCrumwell, addresses::kPomberly)));
}

TEST(Ads, StartOnceKeepTwoMinutesApartAndHoldTheGameStill) {
  TestApp app;
  // A second manager must remove its own node and leave no trace in the log, so each start-up line
  // is expected once.
  instantiate([](Node& parent) -> Node& { return parent.addChild("Second").add<OrvAdsManager>().node(); });
  app.wait(1);
  EXPECT_FALSE(findNode("Second"));
  EXPECT_THAT(app.logged(LogKind::Ad),
              ElementsAre("initialize with consent", "load interstitial Default", "show banner Gameplay"));

  for (int ad = 0; ad < 2; ++ad) {
    // 110 seconds is still within the two minutes, and the 11 that follow make 121, just past
    // them. The second pass shows that the wait begins again after an ad.
    app.wait(110);
    OrvAdsManager::instance->ShowAd();
    EXPECT_FALSE(app.adShows());
    app.wait(11);
    OrvAdsManager::instance->ShowAd();
    ASSERT_TRUE(app.adShows());
    // The next ad is requested as soon as one is up, so it can be ready by the time the wait is
    // over.
    EXPECT_EQ(app.logged(LogKind::Ad).back(), "load interstitial Default");

    // The game's frame count must stand still through five seconds and a tap while the ad is up.
    const auto frame = gameClock().frame;
    app.tap({540, 1700});
    app.wait(5);
    EXPECT_EQ(gameClock().frame, frame);
    app.closeAd();
    EXPECT_TRUE(app.look().canTap("btnSelect")) << "no tap reaches the game behind an ad";
  }
}

}  // namespace
