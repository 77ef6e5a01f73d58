#include "games/flex/brain_direction_flow/brain_direction_flow.h"

#include "engine/ui/stage.h"
#include "tests/players/swiping.h"
#include "tests/support/test_app.h"

namespace {

struct BrainDirectionFlow : testing::Test {
  BrainDirectionFlow() {
    app.openGame("BrainDirectionFlow");
    app.waitUntil([] { return game().gameplay(); }, "play");
  }

  static GameManager_DirectionandFlow& game() { return *GameManager_DirectionandFlow::instance; }

  TestApp app{{.interstitials = false}};
};

TEST_F(BrainDirectionFlow, SwipesBeforeTheFirstBottleAndDiagonalsAreWrong) {
  for (const float degrees : {0, 90, 180, 270}) swipe(app, degrees);
  app.waitFor("Bottle/Picture");
  swipe(app, app.look().get("Bottle/Picture").angle + 45);
  EXPECT_EQ(app.count(LogKind::Sound, "wrong_answer"), 5);
  EXPECT_EQ(game().Score, 0);
}

TEST_F(BrainDirectionFlow, ABottleIsInSightForSecondsWhicheverWayItGoesAndIsThenRemoved) {
  for (int question = 0; question < 3; ++question) {
    const auto bottles = [] { return findAllTagged(brain_direction_flow::kBottleTag); };
    swipe(app, 45);
    for (const Ref<Node>& old : bottles()) old->destroy();
    app.frame();
    app.waitFor("Bottle/Picture");
    const Ref<Node> bottle = bottles().at(0);
    app.wait(4);
    EXPECT_TRUE(kStageRect.contains(Camera::worldToStage(bottle->position())));
    app.waitUntil([&] { return !bottle; }, "the bottle's end", 6);
  }
  EXPECT_EQ(game().Score, 0);
}

/// The bottles cross the sea between the prompt and the labels, and are hidden beyond it, in any shape of window.
TEST(BrainDirectionFlowSea, NoBottleIsSeenOverTheHudThePromptOrALabel) {
  const std::pair<std::uint64_t, Vec2> kRounds[] = {{1, {540, 1020}}, {2, {1080, 2400}}, {3, {1600, 900}}};
  for (const auto& [seed, window] : kRounds) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TestApp app({.seed = seed, .windowPixels = window, .interstitials = false});
    app.openGame("BrainDirectionFlow");
    app.waitFor("Prompt");
    app.wait(2);
    const std::vector<Seen> keepClear = app.look().where([](const Seen& seen) {
      return seen.path.find("/Hud/") != std::string::npos || seen.path.ends_with("Prompt") ||
             seen.path.ends_with("/txtMoving") || seen.path.ends_with("/txtPointing");
    });
    ASSERT_GE(keepClear.size(), 6U);

    int bottlesSeen = 0;
    for (int look = 0; look < 400; ++look) {
      // Every question that comes turns the bottles on the sea.
      if (look % 15 == 14) swipe(app, static_cast<float>(90 * (look / 15 % 4)));
      app.wait(0.1);
      for (const Placement& placement : placeOnStage()) {
        if (!placement.component->node().path().ends_with("Bottle/Picture")) continue;
        const Rect seen = placement.box().overlap(placement.clip);
        if (seen.empty()) continue;
        ++bottlesSeen;
        for (const Seen& thing : keepClear) {
          EXPECT_TRUE(seen.overlap(thing.box).empty()) << thing.path << " at " << app.time();
        }
      }
    }
    EXPECT_GT(bottlesSeen, 400);
  }
}

/// A round in one window, swiped at a person's pace (a swipe every 1 to 2.5 s, each a main direction), with a look at
/// each bottle's picture after every frame.
struct WatchedRound {
  struct Bottle {
    Ref<Node> node;
    Rect box;     ///< On the stage, as it is drawn before the sea's edges cut it.
    Rect clip;    ///< The sea's edges.
    float alpha;  ///< As it is drawn.
    bool drawn;   ///< Some of it is drawn.
    Vec2 step;    ///< In the world, since the frame before.

    /// Some of it lies in the sea, not wholly faded: at its full size, as a new question's animation shrinks it first.
    bool inSight() const {
      const Rect outline = Rect::around(box.centre(), box.size() / node->child(0).scale.x);
      return alpha > 0 && !outline.overlap(clip).empty();
    }
  };

  WatchedRound(std::uint64_t seed, Vec2 window)
      : app({.seed = seed, .windowPixels = window, .interstitials = false}), pace(seed) {
    app.openGame("BrainDirectionFlow");
    app.waitUntil([] { return GameManager_DirectionandFlow::instance->gameplay(); }, "play");
  }

  /// Plays the round out, and shows `look` what there is after every frame.
  void play(const std::function<void(const std::vector<Bottle>&)>& look) {
    std::vector<std::pair<Ref<Node>, Vec2>> were;
    app.afterFrame = [&] {
      std::vector<Bottle> bottles;
      std::vector<std::pair<Ref<Node>, Vec2>> are;
      for (const Placement& placement : placeOnStage()) {
        Node& picture = placement.component->node();
        if (!picture.path().ends_with("Bottle/Picture")) continue;
        Node& bottle = *picture.parent();
        const auto was = std::ranges::find_if(were, [&](const auto& entry) { return entry.first.get() == &bottle; });
        const Vec2 step = was == were.end() ? Vec2{0, 0} : bottle.position() - was->second;
        const bool drawn = drawItemOf(placement) && !placement.box().overlap(placement.clip).empty();
        bottles.push_back({bottle, placement.box(), placement.clip, placement.alpha, drawn, step});
        are.emplace_back(bottle, bottle.position());
      }
      were = std::move(are);
      look(bottles);
    };
    while (GameManager_DirectionandFlow::instance->gameplay()) {
      app.wait(pace.real(1, 2.5f));
      swipe(app, static_cast<float>(90 * pace.whole(0, 3)));
    }
    app.afterFrame = nullptr;
  }

  TestApp app;
  Random pace;
};

/// Seeds 1 to 9, each in one of three shapes of window.
std::vector<std::pair<std::uint64_t, Vec2>> watchedRounds() {
  constexpr std::array kWindows{Vec2{1080, 2400}, Vec2{540, 1020}, Vec2{1600, 900}};
  std::vector<std::pair<std::uint64_t, Vec2>> rounds;
  for (std::uint64_t seed = 1; seed <= 9; ++seed) rounds.emplace_back(seed, kWindows.at(seed % kWindows.size()));
  return rounds;
}

/// A new question turns every bottle, also one that is part-way through an edge of the sea. Such a bottle may cross
/// that edge, in or out, but is not seen cut lengthwise while it slides along the edge, beyond the moment it fades.
TEST(BrainDirectionFlowSea, ABottleIsSeenWholeOrCrossingAnEdgeNeverSlidingAlongIt) {
  constexpr double kFadeSeconds = 0.25;
  for (const auto& [seed, window] : watchedRounds()) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", window " << window.x << " x " << window.y);
    WatchedRound round(seed, window);
    std::vector<std::pair<Ref<Node>, double>> slidingSince;
    double longest = 0;
    int crossing = 0;
    round.play([&](const std::vector<WatchedRound::Bottle>& bottles) {
      std::erase_if(slidingSince, [](const auto& entry) { return !entry.first; });
      for (const WatchedRound::Bottle& bottle : bottles) {
        constexpr float kCut = 1;
        const Rect& box = bottle.box;
        const Rect& clip = bottle.clip;
        const bool cutAboveOrBelow = box.min.y < clip.min.y - kCut || box.max.y > clip.max.y + kCut;
        const bool cutAtASide = box.min.x < clip.min.x - kCut || box.max.x > clip.max.x + kCut;
        const bool sideways = std::abs(bottle.step.x) > std::abs(bottle.step.y);
        const bool moves = bottle.drawn && bottle.step != Vec2{0, 0};
        const bool slides = moves && ((cutAboveOrBelow && sideways) || (cutAtASide && !sideways));
        if (moves && (cutAboveOrBelow || cutAtASide) && !slides) ++crossing;

        const auto since = std::ranges::find(slidingSince, bottle.node, &std::pair<Ref<Node>, double>::first);
        if (!slides) {
          if (since != slidingSince.end()) slidingSince.erase(since);
        } else if (since == slidingSince.end()) {
          slidingSince.emplace_back(bottle.node, round.app.time());
        } else {
          longest = std::max(longest, round.app.time() - since->second);
        }
      }
    });
    EXPECT_LE(longest, kFadeSeconds);
    EXPECT_GT(crossing, 300) << "frames in which a bottle is seen crossing an edge";
  }
}

/// The labels are lit in the bottles' loop: they change only while a bottle is in sight, and say what it asks.
TEST(BrainDirectionFlowSea, TheLabelsChangeOnlyWhileABottleIsInSight) {
  for (const auto& [seed, window] : watchedRounds()) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", window " << window.x << " x " << window.y);
    WatchedRound round(seed, window);
    const GameManager_DirectionandFlow& game = *GameManager_DirectionandFlow::instance;
    const auto labels = [&] { return std::make_pair(game.txtMoving->color, game.txtPointing->color); };
    std::pair<Color, Color> lit = labels();
    EXPECT_EQ(lit, std::make_pair(game.unlit, game.unlit)) << "before the first bottle";
    int changes = 0;
    round.play([&](const std::vector<WatchedRound::Bottle>& bottles) {
      const auto seen = std::ranges::find_if(bottles, &WatchedRound::Bottle::inSight);
      if (labels() != lit) {
        ++changes;
        EXPECT_TRUE(seen != bottles.end()) << "the labels changed with no bottle in sight, at " << round.app.time();
      }
      lit = labels();
      if (seen == bottles.end()) return;
      const bool green = seen->node->child(0).get<Image>().sprite == game.GreenBottle;
      EXPECT_EQ(lit, green ? std::make_pair(game.movingLit, game.unlit) : std::make_pair(game.unlit, game.pointingLit))
          << "at " << round.app.time();
    });
    EXPECT_GT(changes, 5);
  }
}

}  // namespace
