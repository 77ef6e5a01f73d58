#pragma once

#include <deque>
#include <map>
#include <vector>

/// The states after `from`, up to `goal`, on a shortest way. `next` lists the states one move away from a state.
template <class State, class Next>
std::vector<State> shortestWay(const State& from, const State& goal, Next next) {
  // Searched from the goal, as every move can be undone.
  std::map<State, State> towardsGoal{{goal, goal}};
  for (std::deque<State> open{goal}; !open.empty() && !towardsGoal.contains(from); open.pop_front()) {
    for (const State& near : next(open.front())) {
      if (towardsGoal.emplace(near, open.front()).second) open.push_back(near);
    }
  }
  std::vector<State> way;
  for (State state = from; state != goal; state = way.back()) way.push_back(towardsGoal.at(state));
  return way;
}
