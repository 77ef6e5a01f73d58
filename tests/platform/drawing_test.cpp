/*
 * Checks what the headless host shows: colours at single points, whether a drawing was needed,
 * clipped labels, line breaks and reported problems. The tests start a TestApp, mostly with nodes
 * of their own, let it draw or wait, and read the result back from it. The label parser is tested
 * by itself, without an app.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/media/video_player.h"
#include "platform/headless_host.h"
#include "platform/label_text.h"
#include "tests/support/line_breaks.h"
#include "tests/support/test_app.h"
#include "widgets/widgets.h"

using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kWhite{};

// The differences of the three channels are added up, so 0.05 is the limit for all of them
// together.
MATCHER_P(LooksLike, color, "") {
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.05f;
}

// Widgets are placed from the middle of the canvas with y upwards, while colorAt counts from the
// top left with y downwards. The middle is {540, 960}, so a box at {-300, 600} is found around
// {240, 360}.
TEST(Drawing, GoesByOrderFillClipTurnAndAlphaInAnyWindow) {
  const auto build = [](Node& root) {
    Node& canvas = widgets::canvas(root, "Canvas");
    // Added before "under", so it would be hidden if sortingOrder did not lift it.
    widgets::box(canvas, "raised", {-300, 600}, {200, 200}, kGreen).node().sortingOrder = 1;
    widgets::box(canvas, "under", {-300, 600}, {400, 400}, kRed);
    // The gauge spans 160 to 560 from the top. A quarter, filled from below, is red from 460 on,
    // so 520 is red and 400 is white.
    widgets::box(canvas, "gauge", {300, 600}, {200, 400}, kRed).fillAmount = 0.25f;
    Node& window = widgets::group(canvas, "window", {-300, 0}, {100, 100});
    // The window reaches from 190 to 290 across, so the wide box in it must be cut off before 340.
    window.clipsChildren = true;
    widgets::box(window, "wide", {0, 0}, {400, 100}, kRed);
    // A positive angle turns against the clock: the right end rises, so {940, 860} is red and
    // {940, 1060} stays white.
    widgets::box(canvas, "turned", {300, 0}, {400, 40}, kRed).node().angle = 45;
    widgets::box(canvas, "faded", {-300, -600}, {200, 200}, kRed).node().alpha = 0.5f;
    Image& sliced = widgets::picture(canvas, "sliced", "marks/dot_current", {250, -600}, {500, 200});
    // Stretched as a whole, a dot would leave its corners empty; sliced, it is green at {560,
    // 1480}, 20 units in from both edges. The lower edge is at 1660, so 1675 falls in the outline
    // of 30.
    sliced.slice = 10;
    sliced.color = kGreen;
    sliced.outline = 30;
    sliced.outlineColor = kRed;
  };
  const std::pair<Vec2, Color> expected[] = {{{240, 360}, kGreen}, {{90, 360}, kRed},           {{840, 520}, kRed},
                                             {{840, 400}, kWhite}, {{240, 960}, kRed},          {{340, 960}, kWhite},
                                             {{940, 860}, kRed},   {{940, 1060}, kWhite},       {{560, 1480}, kGreen},
                                             {{790, 1675}, kRed},  {{240, 1560}, {1, .5f, .5f}}};
  // One window is narrower in shape than the canvas and one much wider; the same canvas points
  // must hold in both.
  for (const Vec2& window : {Vec2{540, 1020}, Vec2{1300, 700}}) {
    TestApp app({.windowPixels = window}, {{"Test", build}});
    for (const auto& [point, color] : expected) {
      EXPECT_THAT(app.headless().colorAt(point), LooksLike(color)) << point.x << ", " << point.y;
    }
  }
}

TEST(Drawing, AMenuAtRestIsNotDrawnAgain) {
  TestApp app;
  app.wait(1);
  EXPECT_TRUE(app.headless().draw());
  // Nothing changes in this second, so the next draw has to report that it did no work.
  app.wait(1);
  EXPECT_FALSE(app.headless().draw());
}

TEST(Labels, KnowTheColourTagAndNothingElse) {
  // Only a closed tag with a known colour is taken out; the bold tag and the unknown colour stay
  // as text. The span counts in the plain text, here from 2 to 3.
  const LabelText text = parseLabel("a <color=red>b</color> <b>&</b> <color=nope>");
  EXPECT_EQ(text.plain, "a b <b>&</b> <color=nope>");
  ASSERT_EQ(text.spans.size(), 1u);
  EXPECT_EQ(text.plain.substr(text.spans[0].begin, text.spans[0].end - text.spans[0].begin), "b");
  EXPECT_EQ(text.spans[0].color, kRed);
}

TEST(Labels, ShrinkToFitAndOwnUpWhenTheyCannot) {
  // Just the first label can be shown whole: the second may not shrink, the third is too narrow
  // even when shrunk, and the fourth has room but holds a private use character.
  TestApp app([](Node& root) {
    Node& canvas = widgets::canvas(root, "Canvas");
    widgets::label(canvas, "shrinks", "Wide words", {0, 0}, {220, 50}, 90);
    widgets::label(canvas, "rigid", "Wide words", {0, 0}, {220, 50}, 90).bestFit = false;
    widgets::label(canvas, "tiny", "Wide words", {0, 0}, {60, 50}, 90);
    widgets::label(canvas, "unknown", "\U000F0123", {0, 0}, {500, 500});
  });
  for (const Seen& label : app.look().objects) EXPECT_EQ(app.isClipped(label), label.name != "shrinks") << label.name;
}

// Korean breaks between words, and inside one only when it is wider than the line. Chinese and Japanese, which break
// between almost any two characters, leave no lone character or two on the last line, yet give up no more of the line
// before it than that needs, each paragraph for itself, and end a line on a sentence or clause mark where the
// paragraph keeps its number of lines.
TEST(Labels, BreakAsTheirScriptIsRead) {
  // Joined together, the expected lines give the text again, so a space or newline stays at the
  // end of the line it closes. The 14 Korean syllables without a space break into 5, 5 and 4,
  // which misbreak has to report.
  const struct {
    const char* language;
    const char* text;
    Vec2 box;
    float fontSize;
    std::vector<std::string> lines;
    bool breaksInAWord = false;
  } cases[] = {
      {"ko",
       "인지 IQ는 규칙이 바뀌어도 올바르게 판단하는 능력이에요.",
       {760, 300},
       46,
       {"인지 IQ는 규칙이 바뀌어도 올바르게 ", "판단하는 능력이에요."}},
      {"ko", "가나다라마바사아자차카타파하", {250, 300}, 46, {"가나다라마", "바사아자차", "카타파하"}, true},
      {"ja", "数字と文字の間で、注意を切り替えよう。", {760, 300}, 46, {"数字と文字の間で、", "注意を切り替えよう。"}},
      {"zh-tw", "4. 只要持續答對，其他圖案就會隱藏。", {760, 300}, 46, {"4. 只要持續答對，", "其他圖案就會隱藏。"}},
      {"zh-cn", "逻辑与计算的游戏", {800, 300}, 46, {"逻辑与计算的游戏"}},
      // A game's result, a step of its tutorial and the empty favourites.
      {"zh-cn", "恭喜！你获得了 6300 分", {760, 340}, 72, {"恭喜！", "你获得了 6300 分"}},
      {"zh-tw", "恭喜！你獲得了 6300 分", {760, 340}, 72, {"恭喜！", "你獲得了 6300 分"}},
      {"ja", "おめでとう！6300点獲得しました", {760, 340}, 64, {"おめでとう！", "6300点獲得しました"}},
      {"zh-cn", "3. 在各塔间移动圆盘，摆出目标排列。", {780, 250}, 48, {"3. 在各塔间移动圆盘，", "摆出目标排列。"}},
      {"ja",
       "お気に入りのゲームはありません。\n ゲームを長押しすると追加できます。",
       {760, 320},
       50,
       {"お気に入りのゲームはあり", "ません。\n", " ゲームを長押しすると追加で", "きます。"}},
      {"ja", "数字が順番に並ぶまで動かしましょう。", {780, 176}, 44, {"数字が順番に並ぶまで動かしま", "しょう。"}},
      {"ja",
       "どの魚にエサをあげたか覚えておきましょう。",
       {700, 220},
       54,
       {"どの魚にエサをあげたか覚", "えておきましょう。"}},
      // A line in the middle that would end on the mark half empty keeps its characters.
      {"ja",
       "2. タワーをタップして一番上の円盤を取り、別のタワーをタップして移します。",
       {780, 250},
       48,
       {"2. タワーをタップして一番上の円盤", "を取り、別のタワーをタップして移", "します。"}},
  };
  TestApp app([&](Node& root) {
    Node& canvas = widgets::canvas(root, "Canvas");
    for (const auto& each : cases) {
      Text& text = widgets::label(canvas, each.text, each.text, {0, 0}, each.box, each.fontSize);
      text.language = each.language;
      // Shrinking would move the line breaks, so the size stays as given.
      text.bestFit = false;
    }
  });
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    const Seen label = app.look().get(each.text);
    const std::vector<std::string> lines = app.linesOf(label);
    EXPECT_FALSE(app.isClipped(label));
    EXPECT_EQ(lines, each.lines);
    EXPECT_EQ(misbreak(each.language, lines).has_value(), each.breaksInAWord)
        << misbreak(each.language, lines).value_or("");
    EXPECT_EQ(needlessBreak(each.language, lines, lineCounterOf(app, label)), std::nullopt);
  }
}

TEST(Assets, AMissingOneIsNamedOnceAndLeftOut) {
  TestApp app([](Node& root) {
    Node& node = widgets::picture(widgets::canvas(root, "Canvas"), "p", "no/such_picture", {0, 0}, {99, 99}).node();
    node.add<AudioSource>();
    node.add<VideoPlayer>().clip = "no_such_clip";
  });
  TestApp::find<AudioSource>().play("no_such_sound");
  TestApp::find<VideoPlayer>().prepare();
  app.headless().draw();
  // The new size changes the picture after the first drawing, and drawing it once more must not
  // name the missing file again.
  findNode("p")->sizeDelta = {200, 200};
  EXPECT_THAT(app.headless().colorAt({540, 960}), LooksLike(kWhite));
  EXPECT_THAT(app.takeProblems(), UnorderedElementsAre(HasSubstr("no/such_picture"), HasSubstr("no_such_sound"),
                                                       HasSubstr("no_such_clip")));
}

}  // namespace
