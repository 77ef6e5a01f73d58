/*
 * Holds the tables of categories and games that the menu, the favourites list and the scene
 * routing draw on, and the lookups over them. Both tables are function-local statics, built on
 * first use and handed out by reference, so the spans and references that the lookups return stay
 * good for the rest of the run. Row order carries meaning: a category's offset is its page number,
 * and a game's offset within its category is its card number. The lookups walk the rows from the
 * front and compare exact, case-sensitive names. sceneFor also reads a stored number.
 */
#include "shell/catalog.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/preferences.h"
#include "shell/routing_keys.h"

namespace catalog {

using T = Texts;

// clang-format off
const std::array<Category, kCategoryCount>& categories() {
  // Rows must stand in the order of the Page enum, since pageOf returns a row's offset and the
  // menu both indexes this array by page and compares that page with Attention and Memory. With
  // Speed and Memory swapped here, Speed's games would take the tutorial path of page 3. The
  // number after the name goes into the scene name: Speed's 2 becomes "Level2". Twist has no
  // description, so a reader of that field must allow for null.
  static const std::array<Category, kCategoryCount> kAll{{
      {"Twist", 7, "twist", Color::hex(0x7456D8), &T::Twister, nullptr},
      {"Attention", 0, "attention", Color::hex(0x2479D0), &T::Focus, &T::Focus_games_train_your_brain_to_be_observant},
      {"Speed", 2, "speed", Color::hex(0xDB6A1B), &T::Think_Fast, &T::Sharpen_your_brain_by_guessing_the_objects},
      {"Memory", 4, "memory", Color::hex(0xC9458A), &T::Retention, &T::Retain_your_attention_to_the_flashing_objects},
      {"Flex", 3, "flex", Color::hex(0x17935F), &T::Brain_IQ, &T::Cognitive_IQ_is_the_ability_to_decide},
      {"Calculations", 5, "calculations", Color::hex(0x0E8E9E), &T::Logics,
       &T::Sharpen_your_mind_with_logical_games_and_check},
      {"Reflex", 6, "reflex", Color::hex(0xDC3D43), &T::Reflex,
       &T::Reflex_games_help_you_to_test_how_quick_your_brain_responds},
  }};
  // Callers index the result with a page, and std::array's operator[] does not check it, so a page
  // has to be 0 to 6 before it gets that far.
  return kAll;
}

const std::vector<Game>& games() {
  // The rows of one category must stay together, because gamesOf takes a single unbroken run.
  // Their order is the card order, which is not the sub-level: NumberSequence is card 0 with
  // sub-level 1. MirrorBall and MemoryMatrix can both have sub-level 1, as the first loads
  // Pinball1 and the second Level4. The Attention rows carry 0, which the menu does not store.
  // SpeedPack's empty braces leave both its score keys empty and its unit null, so code that shows
  // a best score has to test for that.
  static const std::vector<Game> kAll{
      {"NumberSequence", "Twist", "NumberSequence", 1, "number_sequence", Color::hex(0xFBF9EE),
       &T::Sliding_Number_Puzzle, &T::Keep_rearranging_until_the_numbers_are_in_sequence,
       {"BestMovesNumberSequence", &T::Moves, "NumberSequenceTop1"},
       {"NumberSequence", "NumberSequnce",
        {&T::Select_the_puzzle_size,
         &T::Replace_the_numbers_with_the_missing_space,
         &T::Keep_rearranging_until_the_numbers_are_in_sequence}}},
      {"TwistHoles", "Twist", "TwistHoles", 2, "twist_holes", Color::hex(0xF4E8DC),
       &T::Align_Disk_Towers, &T::Replace_disks_in_any_tower_to_match_the_arrangement_required,
       {"BestMovesTwistHoles", &T::TRIAL, ""},
       {"TwistHoles", "TwistHoles",
        {&T::Watch_the_order_required,
         &T::Select_a_disk_and_click_on_the_tower_to_move_it_there,
         &T::Replace_disks_in_any_tower_to_match_the_arrangement_required}}},
      {"CardMaster", "Twist", "CardMaster", 3, "card_master", Color::hex(0xC1E25A),
       &T::Match_The_Pairs, &T::Match_all_cards_in_minimum_moves_to_achieve_top_score,
       {"BestMovesCardMaster", &T::Moves, "CardMasterTop1"},
       {"CardMaster", "CardMaster",
        {&T::All_cards_are_hidden,
         &T::Turn_one_card_and_match_it_with_its_pair,
         &T::Memorise_the_position_of_objects_to_match_correctly_on_the_next_attempts,
         &T::Match_all_cards_in_minimum_moves_to_achieve_top_score}}},
      {"PlaneSwipe", "Attention", "PlaneDirection", 0, "plane_swipe", Color::hex(0x7FDCF8),
       &T::Plane_Direction, &T::Swipe_and_discover_the_direction_of_the,
       {"BestFlocks", &T::Flocks, ""},
       {"ArrowSwipe", "PlaneSwipe",
        {&T::Some_planes_will_appear,
         &T::Swipe_in_the_direction_of,
         &T::Dont_let_the_direction_of_the}}},
      {"TrainColors", "Attention", "_TrainColorLevelSelect", 0, "train_colors", Color::hex(0x5D844D),
       &T::Rational_Car, &T::Move_your_attention_to_plan_and_lead_the,
       {"BestTrains", &T::Trains, "TrainColorTop1"},
       {"_TrainColorLevelSelect", "TrainColor",
        {&T::Cars_are_coming_out_of_the_tunnel,
         &T::Click_on_the_button_to_change,
         &T::Help_the_car_to_reach_its_target}}},
      {"CupFiller", "Attention", "_CoffeeLevelSelect", 0, "cup_filler", Color::hex(0xDB7458),
       &T::Make_Order, &T::Challenge_your_mind_to_divide_attention,
       {"BestOrder", &T::Orders, "CoffeeFillerTop1"},
       {"_CoffeeLevelSelect", "CoffeeMaker",
        {&T::Orders_are_shown_above,
         &T::Tap_the_button_to,
         &T::Once_the_coffee_reaches_the_fill,
         &T::If_the_cup_overflows}}},
      {"FishFeed", "Attention", "FishFeeding", 0, "fish_feed", Color::hex(0x3191D5),
       &T::Feed_the_Fish, &T::Feed_the_fish_and_keep_tracking_each,
       {"BestFish", &T::Fish, "FishFeedTop1"},
       {"FishFeeding", "FishFeed",
        {&T::Your_goal_is_to_feed_each,
         &T::Remember_which_fish_youve,
         &T::You_can_feed_the_next_fish,
         &T::When_you_feed_all_the_fish}}},
      {"SpaceShapes", "Attention", "_ShapesLevelSelect", 0, "space_shapes", Color::hex(0x001F45),
       &T::Space_Shapes, &T::Examine_multiple_colors,
       {"BestSpaceShape", &T::Shapes, "SpaceShapesTop1"},
       {"_ShapesLevelSelect", "SpaceShape",
        {&T::Youll_see_objects_appear_on_the_screen,
         &T::Tap_the_unique_object}}},
      {"SplittingFish", "Speed", "FishDivide", 1, "splitting_fish", Color::hex(0x3F9BE6),
       &T::Divide_Fish, &T::Divide_the_fish_equally_with_the,
       {"BestFishDivide", &T::Fish, "FishDivideTop1"},
       {"FishDivide", "FishDivide",
        {&T::Some_fish_will_appear_on_the,
         &T::Rotate_the_pole_to_divide_the,
         &T::Once_you_are_done_tap_in_the_middle,
         &T::If_number_of_fish_on_both_sides}}},
      {"SpeedPack", "Speed", "SpeedPack", 2, "speed_pack", Color::hex(0xF9B742),
       &T::Pack_Up, &T::Pack_up_the_suitcase_and,
       {},
       {"SpeedPack", "SpeedPack",
        {&T::A_bag_will_appear_on_the,
         &T::Tap_on_the_empty_cell_on,
         &T::Dont_let_your_placed_item_overlap}}},
      {"SpeedMatch", "Speed", "SpeedMatch", 3, "speed_match", Color::hex(0xF38E4A),
       &T::Match_Up, &T::Look_the_flashcard_carefully_and_decide,
       {"BestSpeedCards", &T::Cards, "SpeedMatchTop1"},
       {"SpeedMatch", "SpeedMatch",
        {&T::A_card_will_appear_on_the_screen,
         &T::After_some_time_another_card_appear_on,
         &T::Click_on_YES_if_the_new_symbol_matches}}},
      {"SpatialSpeedMatch", "Speed", "SpatialSpeedMatch", 4, "spatial_speed_match", Color::hex(0x99CDED),
       &T::Spatial_Match_Up, &T::Choose_quickly_whether_the_place,
       {"BestSpatialSpeedCards", &T::Cards, "SpatialSpeedMatchTop1"},
       {"SpatialSpeedMatch", "SpatialSpeedMatch",
        {&T::A_card_will_appear_on_the_screen,
         &T::After_some_time_another_card_appear_on,
         &T::Click_on_YES_if_the_new_symbol_matches}}},
      {"MirrorBall", "Memory", "Pinball1", 1, "mirror_ball", Color::hex(0x9E5431),
       &T::Recall_the_Ball, &T::Keep_in_mind_the_position_of_the,
       {"toplevel", &T::Level, "ping1score"},
       {"Pinball1", "Pinball",
        {&T::Some_reflectors_will_appear_on_the_screen_Remember_them}}},
      {"MemoryMatrix", "Memory", "MemoryMatrix", 1, "memory_matrix", Color::hex(0x764641),
       &T::Remind_Matrix, &T::Lift_your_memory_by_reminding,
       {"pastbest", &T::TILES, "memoryMatrix1score"},
       {"MemoryMatrix", "MemoryMatrix",
        {&T::You_will_see_a_grid_with_some_cells,
         &T::Some_of_the_cells_will_turn_blue,
         &T::When_the_cells_turn_again_click_the_cells}}},
      {"MemoryMatch", "Memory", "MemoryMatch", 2, "memory_match", Color::hex(0x9F6988),
       &T::Shape_Judgment, &T::In_this_game_you_have_to_choose_whether,
       {"pastbestt", &T::Cards, "override1score"},
       {"MemoryMatch", "MemoryMatch",
        {&T::Cards_with_symbols_will_appear_Remember_the_symbols,
         &T::The_cards_will_move_along_the_track,
         &T::Compare_the_new_symbol_with_the,
         &T::The_other_symbols_will_be_hidden,
         &T::Tap_the_yes_or_no_button_to_indicate}}},
      {"TidalWaves", "Memory", "TidalWaves", 3, "tidal_waves", Color::hex(0xE7CB89),
       &T::Ocean_Charms, &T::A_group_of_objects_will_shown_and,
       {"objectspastbest", &T::Items, "objects1score"},
       {"TidalWaves", "TidalWaves",
        {&T::A_wave_will_leave_some_items_on_the_beach,
         &T::Tap_on_an_item,
         &T::Wave_will_come_again_and_leave_some}}},
      {"MemoryPath", "Memory", "MemoryCarPath", 4, "memory_path", Color::hex(0xEDCE5F),
       &T::Memory_Paths, &T::Remember_the_basketball_paths_and,
       {"BestMemorycarpath", &T::Paths, "MemoryPathTop1"},
       {"MemoryCarPath", "MemoryCarPath",
        {&T::You_will_see_a_basket_ball_moving_toward,
         &T::When_the_ball_disappears_tap_the_hoops}}},
      {"BrainShift", "Flex", "BrainShift", 1, "brain_shift", Color::hex(0x3ED07C),
       &T::Brain_Twist, &T::Shift_your_focus_between_numbers,
       {"BestCorrectShift", &T::Correct, "BrainShiftTop1"},
       {"BrainShift", "BrainShift",
        {&T::A_letter_and_a_number_will_appear,
         &T::Decide_if_the_number_on_the_top,
         &T::Decide_if_the_letter_on_the_bottom,
         &T::Tap_the_yes_or_no_button_to_answer,
         &T::The_prompts_will_disappear_as_you}}},
      {"BrainColorMatch", "Flex", "BrainColorMatch", 2, "brain_color_match", Color::hex(0xF4B955),
       &T::Color_Harmony, &T::Crush_your_impulse_to_respond_quickly_and,
       {"BestCorrectColorMatch", &T::Correct, ""},
       {"BrainColorMatch", "ColorMatch",
        {&T::You_will_see_two_cards_on_the,
         &T::Check_if_the_text_on_the_top,
         &T::Tap_the_yes_or_no_button}}},
      {"BrainDirectionFlow", "Flex", "DirectionAndFlow", 3, "brain_direction_flow", Color::hex(0x53ABFE),
       &T::Tidal_Flow, &T::Practice_your_examiner_skills_and_identify,
       {"BestDirectionFlow", &T::Correct, "BrainDirectionFlowTop1"},
       {"DirectionAndFlow", "DirectionandFlow",
        {&T::Some_bottles_will_appear_on_the_screen,
         &T::If_the_bottle_is_green_swipe_in_the,
         &T::If_the_bottle_is_blue_swipe}}},
      {"BrainFruits", "Flex", "BrainFruits", 4, "brain_fruits", Color::hex(0xA4C35B),
       &T::Brain_Food, &T::Do_you_love_having_food_Guess,
       {"BestCorrectFruits", &T::Food, "BrainFruitsTop1"},
       {"BrainFruits", "BrainFood",
        {&T::Is_the_first_letter_of_the_object_vowel}}},
      {"MathTrueFalse", "Calculations", "MathTrueFalse", 1, "math_true_false", Color::hex(0xFDC15F),
       &T::True_False, &T::Choose_the_right_answer,
       {"BestCorrectTrueFalse", &T::Correct, ""},
       {"MathTrueFalse", "CalculationTrueFalse",
        {&T::You_will_see_a_math_eqauation_on_the,
         &T::Tap_Yes_if_the_answer_is_right}}},
      {"MathMCQ", "Calculations", "MathMCQ", 2, "math_mcq", Color::hex(0xB9D96C),
       &T::MCQ, &T::Multiple_options_will_be_shown,
       {"BestCorrectMCQ", &T::Correct, ""},
       {"MathMCQ", "CalculationMCQ",
        {&T::You_will_see_a_math_equation_with_a,
         &T::Tap_the_right_option_from_the}}},
      {"MathBilling", "Calculations", "MathBilling", 3, "math_billing", Color::hex(0x24D9D8),
       &T::Billing, &T::Enhance_your_math_skills,
       {"BestMathBilling", &T::Bills, "MathBillingTop1"},
       {"MathBilling", "CalculationBilling",
        {&T::A_bill_will_appear_on_the}}},
      {"LaserBalls", "Reflex", "LaserBalls", 1, "laser_balls", Color::hex(0x7A7F91),
       &T::Laser_Balls, &T::Laser_balls_will_let_your_brain,
       {"BestLaserBalls", &T::Balls, ""},
       {"LaserBalls", "ReflexLaserBalls",
        {&T::Balls_will_appear_bouncing_moving_from}}},
      {"QuickThinking", "Reflex", "QuickThinking", 2, "quick_thinking", Color::hex(0xE24B6A),
       &T::Quick_Thinking, &T::Be_attentive_Tap_quickly_on_the,
       {"BestQuickThinking", &T::Taps, ""},
       {"QuickThinking", "ReflexQuickThink",
        {&T::You_will_see_a_number_of_circles,
         &T::Circles_will_turn_for_a_small}}},
      {"ObjSmasher", "Reflex", "ObjSmasher", 3, "obj_smasher", Color::hex(0xF49D62),
       &T::Insect_Smasher, &T::Save_your_cake_from_insects,
       {"BestObjSmasher", &T::Insects, "ObjSmasherTop1"},
       {"ObjSmasher", "ReflexObjSmasher",
        {&T::Insects_will_start_appearing_on_the,
         &T::Tap_on_the_insect_to_kill_them}}},
  };
  // Handing out the vector itself and not a copy matters here: gamesOf and game return views into
  // it, which would dangle if each call made a new one.
  return kAll;
}
// clang-format on

std::optional<int> pageOf(std::string_view category) {
  const auto& all = categories();
  const auto* match = std::ranges::find(all, category, &Category::name);
  // The page is the distance from the first row, so "Flex", the fifth, gives 4. A name not found
  // gives nullopt and not 0, because 0 is a real page, that of Twist.
  return match == all.end() ? std::nullopt : std::optional<int>(match - all.begin());
}

// Finds the first game of the category, then the first one after it that belongs elsewhere, and
// returns the stretch between without copying. For "Speed" that is rows 8 to 11, counted from 0,
// ending before MirrorBall. An unknown name puts both ends at the end of the vector and gives an
// empty span.
std::span<const Game> gamesOf(std::string_view category) {
  const auto inCategory = [&](const Game& entry) { return entry.category == category; };
  const auto first = std::ranges::find_if(games(), inCategory);
  // This search has to start at the first match: from the front of the table it would stop at row
  // 0 for every category but Twist.
  return {first, std::find_if_not(first, games().end(), inCategory)};
}

// Counts within the category, not the whole table: "TidalWaves" in "Memory" is 3, though it is row
// 15 of all games. The menu uses the result as the starting page of the category's carousel. A
// game looked up under another category is not found, and neither is anything in an unknown one,
// whose span is empty.
std::optional<int> indexOf(std::string_view category, std::string_view gameName) {
  const std::span<const Game> all = gamesOf(category);
  const auto match = std::ranges::find(all, gameName, &Game::name);
  return match == all.end() ? std::nullopt : std::optional<int>(match - all.begin());
}

// For callers whose name must exist; indexOf suits those for whom a miss is an ordinary case. Game
// names are unique across categories, so the name alone is enough.
const Game& game(std::string_view name) {
  const auto match = std::ranges::find(games(), name, &Game::name);
  if (match == games().end()) throw std::invalid_argument("there is no game named " + std::string(name));
  return *match;
}

// Callers store the category's number before asking, as the menu's selectGame does: for
// MemoryMatrix it stores 4 and gets "Level4". Without that, the answer follows whichever category
// was stored last.
std::string sceneFor(const std::string& sceneKey) {
  // These keys pass through unchanged. A new game with its own scene needs its key here if it is
  // routed through this function, or the shared scene would be loaded instead. PlaneSwipe's scene
  // key, PlaneDirection, is not listed; the menu loads Attention's scene keys without asking here.
  constexpr std::array kOwnScenes{"ArrowSwipe",  "_TrainColorLevelSelect", "_CoffeeLevelSelect",
                                  "FishFeeding", "_ShapesLevelSelect",     "Pinball1"};
  // The elements are char pointers, but sceneKey is a std::string, so the comparison is by
  // characters. With a plain char pointer as the argument it would compare addresses.
  if (std::ranges::find(kOwnScenes, sceneKey) != kOwnScenes.end()) return sceneKey;
  return "Level" + std::to_string(prefs().getInt(kCurrentLevelKey));
}

}  // namespace catalog
