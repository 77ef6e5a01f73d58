/*
 * Checks how the final score depends on the moves, then taps cards in several orders and compares
 * the move count and the open faces after each batch.
 */
#include "games/twist/card_master/card_master.h"

#include "tests/support/game_app.h"

namespace {

TEST(CardMaster, TheMovesThatAreLeftMultiplyThePoints) {
  // The factor is 100 minus the moves, but at least 1: 600 * 76 = 45600 after 24 moves, and still
  // 600 after 150.
  for (const auto& [moves, points] : {std::pair(24, 45600), {50, 30000}, {99, 600}, {100, 600}, {150, 600}}) {
    EXPECT_EQ(card_master::finalScore(600, moves), points) << moves;
  }
}

TEST(CardMaster, EveryTapOnACardInPlayIsAMoveButOnlyTwoCardsAreEverOpen) {
  GameApp app("CardMaster");
  app.think(1.2);
  app.tap("Card1");
  app.wait(1.3);
  // As dealt: each pair stands side by side in this list.
  const auto& cards = GameManager_CardMaster::instance->_allCards;
  const auto movesAndOpenAfter = [&](std::initializer_list<int> taps, double seconds) {
    for (const int card : taps) app.tap(cards[card]->node().name);
    app.wait(seconds);
    const View view = app.look();
    return std::pair(numberIn(view.text("MovesText")), static_cast<int>(view.all("Face").size()));
  };
  EXPECT_EQ(movesAndOpenAfter({}, 0), std::pair(0, 0)) << "a tap during the counter";
  EXPECT_EQ(movesAndOpenAfter({0, 0}, 0.3), std::pair(2, 0)) << "the open card again";
  // The third tap counts as a move but opens nothing, and half a second later both cards are
  // closed again.
  EXPECT_EQ(movesAndOpenAfter({0, 2, 4}, 0.3), std::pair(5, 2)) << "a third card";
  EXPECT_EQ(movesAndOpenAfter({}, 0.5), std::pair(5, 0));
  // Only the first two taps count, 5 + 2 = 7; a found pair stays open and takes no more moves.
  EXPECT_EQ(movesAndOpenAfter({0, 1, 0, 1}, 1), std::pair(7, 2)) << "a found pair";
  EXPECT_EQ(app.look().text("ScoreText"), "50");
}

}  // namespace
