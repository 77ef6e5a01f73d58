#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

/// The states after `from` on a shortest way to one that `isGoal`. `next` lists the states one move away from a state.
template <class State, class IsGoal, class Next>
std::vector<State> shortestWay(const State& from, IsGoal isGoal, Next next) {
  std::map<State, State> cameFrom{{from, from}};
  for (std::deque<State> open{from}; !open.empty(); open.pop_front()) {
    if (isGoal(open.front())) {
      std::vector<State> way;
      for (State state = open.front(); state != from; state = cameFrom.at(state)) way.insert(way.begin(), state);
      return way;
    }
    for (const State& near : next(open.front())) {
      if (cameFrom.emplace(near, open.front()).second) open.push_back(near);
    }
  }
  throw std::runtime_error("the puzzle cannot be solved");
}
