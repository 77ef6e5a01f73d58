/*
 * Keeps the sliding board: shuffling and taps both move a tile by swapping it with EmptySlot, a
 * node that marks the gap. The gap jumps at once, while a tapped tile glides after it over several
 * frames and is counted on arrival. Positions are the only record of the order, and they are
 * compared as rounded text.
 */
#include "games/twist/number_sequence/board.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "games/twist/number_sequence/number_sequence.h"

namespace number_sequence {
namespace {

constexpr int kShufflesPerSlot = 3;
constexpr float kGlideSpeed = 10;

bool inLine(float a, float b) { return coordinateText(a) == coordinateText(b); }

}  // namespace

std::string coordinateText(float value) {
  const std::string text = fmt::format("{:.3f}", value);
  // A value of -0.0002 is formatted as "-0.000" and would not match "0.000" with its sign left on.
  return text == "-0.000" ? text.substr(1) : text;
}

bool areNeighbours(Vec2 a, Vec2 b, const std::string& pitch) {
  const auto onePitch = [&](float difference) { return coordinateText(std::abs(difference)) == pitch; };
  return (inLine(a.x, b.x) && onePitch(a.y - b.y)) || (inLine(a.y, b.y) && onePitch(a.x - b.x));
}

}  // namespace number_sequence

using namespace number_sequence;

// A 3 by 3 board has nine entries, the gap included, and takes 27 steps.
void MoveablePieceManager::onStart() { ShuffleCards(kShufflesPerSlot * static_cast<int>(AllSlots.size())); }

void MoveablePieceManager::ShuffleCards(int maxShuffle) {
  for (int step = 0; step < maxShuffle; ++step) {
    std::vector<Ref<Node>> MoveableCards;
    // The gap is no pitch away from itself, so EmptySlot never qualifies. It has at least two
    // neighbours, so one is left to pick even without the last mover.
    std::ranges::copy_if(AllSlots, std::back_inserter(MoveableCards),
                         [&](const Ref<Node>& slot) { return slot != LastMovedCard && isNextToGap(*slot); });
    LastMovedCard = rng().pick(MoveableCards);
    auto& piece = LastMovedCard->get<MoveablePiece>();
    piece.targetPos = moveGapTo(*LastMovedCard);
    LastMovedCard->setPosition(piece.targetPos);
  }
}

bool MoveablePieceManager::isNextToGap(const Node& slot) const {
  return areNeighbours(slot.position(), EmptySlot->position(), Diff);
}

Vec2 MoveablePieceManager::moveGapTo(const Node& tile) {
  const Vec2 gap = EmptySlot->position();
  const Vec2 EmptySlotPos = tile.position();
  EmptySlot->setPosition(EmptySlotPos);
  return gap;
}

void MoveablePieceManager::CheckComplete() {
  const bool solved = std::ranges::all_of(AllSlots, [](const Ref<Node>& slot) {
    // The gap's own entry has no piece that could be out of place.
    const auto* piece = slot->tryGet<MoveablePiece>();
    return !piece || piece->_set();
  });
  if (solved) GameManager_NumberSequence::Instance->LevelComplete();
}

bool MoveablePiece::_set() const {
  const Vec2 place = node().position();
  return inLine(place.x, myPos.x) && inLine(place.y, myPos.y);
}

void MoveablePiece::onPointerDown() {
  MoveablePieceManager& board = *MoveablePieceManager::Instance;
  if (!GameManager_NumberSequence::Instance->gameplay() || !board.isNextToGap(node())) return;
  _move = true;
  targetPos = board.moveGapTo(node());
}

void MoveablePiece::onFrame() {
  if (!_move) return;
  node().setPosition(moveTowards(node().position(), targetPos, kGlideSpeed * deltaTime()));
  if (!samePlace(node().position(), targetPos)) return;
  // The move is charged first, so that the last one is in the score when the round completes.
  GameManager_NumberSequence::Instance->countMove();
  MoveablePieceManager::Instance->CheckComplete();
  _move = false;
}
