#include "games/flex/brain_shift/brain_shift.h"

#include "games/flex/vowels.h"

namespace brain_shift {
namespace {

/// The vowels stand three more times, so that about half of the letters drawn are vowels.
constexpr std::string_view LetterArray = "ABCDEFGHIJKLMNOPQRSTUVWXYZAEIOUAEIOUAEIOU";
constexpr int kLargestNumber = 49;

}  // namespace

std::string Card::text() const {
  return letterFirst ? Letter + std::to_string(number) : std::to_string(number) + Letter;
}

bool Card::holds() const { return CheckLetter ? isVowel(Letter) : number % 3 == 0; }

Card drawCard(Random& random) {
  return {.number = random.whole(1, kLargestNumber),
          .Letter = random.pick(LetterArray),
          .CheckLetter = random.coin(),
          .letterFirst = random.coin()};
}

}  // namespace brain_shift

void GameManager_BrainShift::_GenText() {
  card_ = brain_shift::drawCard(rng());
  txtLetterChecker->text = card_.CheckLetter ? card_.text() : "";
  txtNumberChecker->text = card_.CheckLetter ? "" : card_.text();
}
