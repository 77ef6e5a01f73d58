/*
 * Draws 4100 cards from a generator with a fixed seed and checks the range of the numbers, the
 * spread of the letters and the share of vowels.
 */
#include "games/flex/brain_shift/brain_shift.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(BrainShift, DrawsEveryLetterAndNumberWithAboutHalfOfTheLettersVowels) {
  Random random(1);
  std::set<int> numbers;
  std::set<char> letters;
  int vowels = 0;
  for (int i = 0; i < 4100; ++i) {
    brain_shift::Card card = brain_shift::drawCard(random);
    numbers.insert(card.number);
    letters.insert(card.Letter);
    // Makes holds() judge the letter, so the sum counts vowels.
    card.CheckLetter = true;
    vowels += card.holds();
  }
  EXPECT_EQ(std::pair(*numbers.begin(), *numbers.rbegin()), std::pair(1, 49));
  EXPECT_EQ(letters.size(), 26u);
  EXPECT_NEAR(vowels, 2000, 90);
}

}  // namespace
