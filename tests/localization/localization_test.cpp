/*
 * Checks the text of every language from the raw tables to the labels on the screen. Two lists
 * built from the shared include files let the table tests walk through all keys in all languages.
 * The later tests start the app with a chosen device language and load small scenes to see which
 * text the labels take, and when. The last ones follow Arabic, whose letters are joined and put in
 * display order before they are drawn.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "localization/app_localization_manager.h"
#include "localization/arabic_shaper.h"
#include "localization/language_table.h"
#include "platform/label_text.h"
#include "tests/support/test_app.h"
#include "widgets/widgets.h"

namespace {

constexpr TextKey kHint = &Texts::No_favourite_games_Long_press_on_a_game_to_make_it_favourite;

// Moves on by one byte after each hit, so overlapping hits count: "0000" holds "000" twice, and a
// placeholder with a zero too many is noticed.
int countOf(std::string_view text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Expands the key list into pairs of a key's name and its member in LanguageTable. A key added to
// the list is thereby checked in all languages without a change here.
const std::pair<std::string_view, Phrase LanguageTable::*> rows[] = {
#define TEXT(key) {#key, &LanguageTable::key},
#include "localization/text_keys.inc"
#undef TEXT
};

// Holds references to the tables, under the same names that the device language and the stored
// preference use.
const std::pair<std::string_view, const LanguageTable&> tables[] = {
#define LANGUAGE(name, operation, tag, ownName) {#name, languages::k##name},
#include "localization/language_list.inc"
#undef LANGUAGE
};

/// Whether `text` holds `word` with no letter or digit right before it or, unless it ends in '*', right after it.
bool holdsWord(std::string_view text, std::string_view word) {
  const bool prefix = word.ends_with('*');
  if (prefix) word.remove_suffix(1);
  const auto bound = [&](std::size_t at) {
    // A byte from 0x80 up belongs to a longer UTF-8 character and counts as part of a word, so "ô"
    // does not end one. Testing that first also keeps negative char values away from std::isalnum,
    // for which they are undefined.
    return at >= text.size() || (static_cast<unsigned char>(text[at]) < 0x80 && !std::isalnum(text[at]));
  };
  // A hit inside a longer word is passed over and the search goes on: "alls" is not found in
  // "falls", while "ekran*" is found in "ekranu".
  for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    if ((at == 0 || bound(at - 1)) && (prefix || bound(at + word.size()))) return true;
  }
  return false;
}

TEST(LanguageTables, AllKeepTheFormsThatTheCodeReliesOn) {
  // Fixed totals, so a key or language lost from the lists fails here instead of going unchecked.
  // Adding one means raising the number.
  ASSERT_EQ(std::size(rows), 223u);
  ASSERT_EQ(std::size(tables), 40u);

  for (const auto& [language, table] : tables) {
    int likeEnglish = 0;
    for (const auto& [key, row] : rows) {
      SCOPED_TRACE(testing::Message() << language << " " << key);
      const std::string_view text = (table.*row).text;
      const std::string_view english = (languages::kEnglish.*row).text;
      const bool oneLine = language == "Arabic" || language == "Hebrew";
      EXPECT_FALSE(text.empty());
      // The key's name carries the same 000 as its text, so it tells how many placeholders a
      // translation must keep.
      EXPECT_EQ(countOf(text, "000"), countOf(key, "000"));
      // Arabic and Hebrew texts have no line breaks; the others need as many as the English.
      EXPECT_EQ(countOf(text, "\n"), oneLine ? 0 : countOf(english, "\n"));
      EXPECT_EQ(countOf(text, "\u200B"), 0);
      // Texts that open with a step number, such as "2. ", must keep those three characters, since
      // the number is cut off elsewhere by its form.
      if (english.substr(1, 2) == ". ") {
        EXPECT_EQ(text.substr(0, 3), english.substr(0, 3));
      }
      likeEnglish += text == english;
    }
    // Some words are the same in two languages, so up to 24 of the 223 texts may equal the English
    // before a table counts as untranslated.
    EXPECT_TRUE(language == "English" || likeEnglish < 25) << language << " leaves " << likeEnglish << " in English";
  }
}

TEST(LanguageTables, HoldNoneOfTheWordsThatReadWrong) {
  // Each a word that a reader of the language found wrong where it stood, in one text or ("") anywhere in the table.
  const struct {
    std::string_view language, key, wrong;
  } cases[] = {
      {"French", "", "chiffre*"},                           // a digit: the numbers in the games have two
      {"Vietnamese", "", "ô tô"},                           // a car
      {"German", "SKIP", "WEITER"},                         // next, where the button skips the tutorial
      {"Ukrainian", "Score", "Рахунок"},                    // the bill, in the same game
      {"Belarusian", "Score", "Лік"},                       // a number, in the question on the same screen
      {"Ukrainian", "Pack_up_the_suitcase_and", "зіткн*"},  // collide, where the items must not overlap
      {"Belarusian", "Pack_up_the_suitcase_and", "сутыкн*"},
      {"Icelandic", "", "verð deginum"},  // "verð" is not the verb that spends a day
      {"Icelandic", "Moves", "Leik*"},    // the table's word for games
      {"Icelandic", "Taps", "Smell*"},    // clicks
      {"Icelandic", "Serve_000_orders_to_unlock_a_harder_level", "alls"},
      {"Lithuanian", "Points", "Taškai"},    // scores end in 0, and these take the genitive plural
      {"Romanian", "Points", "Puncte"},      // and these "de"
      {"Hungarian", "SELECT", "KIVÁLASZT"},  // a bare verb beside the other buttons' nouns
      {"Hungarian", "No_favourite_games_Long_press_on_a_game_to_make_it_favourite", "játékot"},
      {"Basque", "ON", "ON"},
      {"Basque", "OFF", "OFF"},
      {"Catalan", "ON", "ON"},
      {"Catalan", "OFF", "OFF"},
      {"Catalan", "Bonus", "Bonus"},
      {"Basque", "", "Vardel-ek"},                              // a name takes its case ending without a hyphen
      {"Estonian", "When_you_think_about_learning", "terava"},  // "hoidma" wants the essive
      // The table is tagged Croatian: no Serbian words beside the Croatian ones.
      {"SerboCroatian", "", "dugme"},
      {"SerboCroatian", "", "nivo*"},
      {"SerboCroatian", "", "ekran*"},
      {"SerboCroatian", "", "ponovo"},
      {"SerboCroatian", "", "kofer*"},
      {"SerboCroatian", "", "avion*"},
      {"SerboCroatian", "", "stanic*"},
      {"SerboCroatian", "", "nazad"},
      {"SerboCroatian", "", "pored"},
      {"SerboCroatian", "", "njen"},
      {"SerboCroatian", "", "pekari"},  // a baker, where the bakery is meant
      // The unit after a count ("30 Correct") wants a plural that counts, not an adverb.
      {"Ukrainian", "Correct", "Правильно"},
      {"Belarusian", "Correct", "Правільна"},
      {"Russian", "Correct", "Верно"},
      {"Polish", "Correct", "Poprawnie"},
      {"Czech", "Correct", "Správně"},
      {"Slovak", "Correct", "Správne"},
      {"SerboCroatian", "Correct", "Ispravno"},
      {"Lithuanian", "Correct", "Teisingai"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.language << " " << each.key << " " << each.wrong);
    const auto table = std::ranges::find(tables, each.language, [](const auto& named) { return named.first; });
    // A misspelt language ends the test here, before the end iterator is used below.
    ASSERT_NE(table, std::end(tables));
    int looked = 0;
    for (const auto& [key, row] : rows) {
      if (!each.key.empty() && key != each.key) continue;
      ++looked;
      EXPECT_FALSE(holdsWord((table->second.*row).text, each.wrong)) << key << ": " << (table->second.*row).text;
    }
    // A misspelt key would match no row and pass without looking at anything.
    EXPECT_GT(looked, 0);
  }
}

TEST(Language, IsTakenOnTheFirstStartAndKept) {
  // A language without a table shows the English texts, yet its own name is what gets stored.
  const std::array<const char*, 2> cases[] = {
      {"German", "Ja"}, {"Romanian", "Da"}, {"Chinese", "是"}, {"Faroese", "Yes"}, {"Unknown", "Yes"}};
  for (const auto& [language, yes] : cases) {
    const TemporaryFolder folder;
    // Both starts share one data folder. The second reports French, but the language stored by the
    // first must win.
    for (const char* device : {language, "French"}) {
      const TestApp app({.dataFolder = folder.path(), .language = device});
      EXPECT_EQ(prefs().getString("CurrentLanguage"), language);
      EXPECT_EQ(texts().Yes, yes);
    }
  }
}

SceneList labelScenes() {
  // The manager has a scene to itself, which runs first; it outlives the change to the labels'
  // scene, and the tests rely on that.
  return {{"Table", [](Node& root) { root.addChild("Table").add<AppLocalizationManager>(); }},
          {"Labels", [](Node& root) {
             Node& canvas = widgets::canvas(root, "Canvas");
             widgets::label(canvas, "points", &Texts::Points, {0, 0}, {500, 100});
             widgets::label(canvas, "txtDetTmp", kHint, {0, 0}, {500, 100});
             // Plain text without a key, to show what happens to a label that no translation
             // touches.
             widgets::label(canvas, "fixed", "42", {0, 0}, {500, 100});
           }}};
}

const Text& labelNamed(const char* name) { return findNode(name)->get<Text>(); }

TEST(LabelBinder, BindsOnce) {
  TestApp app({}, labelScenes());
  app.load("Labels");
  // The leading space is what remains once the first sentence has been cut off after its full
  // stop.
  EXPECT_EQ(labelNamed("txtDetTmp").text, " Long press on a game to make it favourite.");

  // With the table now Hebrew, hiding and showing a bound label must not bind it again: it stays
  // English until its scene is loaded anew.
  AppLocalizationManager::Instance->Hebrew();
  findNode("points")->setActive(false);
  findNode("Canvas")->child("points").setActive(true);
  app.frame();
  EXPECT_EQ(labelNamed("points").text, "Points");
  app.load("Labels");
  EXPECT_EQ(labelNamed("txtDetTmp").text, " לחצו לחיצה ארוכה על משחק כדי להוסיף אותו למועדפים.")
      << "the second sentence of a hint on one line";

  AppLocalizationManager::Instance->node().destroy();
  // Gives the destruction a frame to take effect before the scene is loaded without a manager.
  app.frame();
  app.load("Labels");
  EXPECT_EQ(labelNamed("points").text, "") << "without a table a label keeps its scene text";
}

// The label stands under a list of favourites: it keeps the long-press hint, and says nothing of an empty list.
TEST(LabelBinder, ShowsTheHintWithoutItsFirstSentenceInEveryLanguage) {
  for (const AppLocalizationManager::Language& language : AppLocalizationManager::languages()) {
    SCOPED_TRACE(language.name);
    TestApp app({.language = language.name}, labelScenes());
    app.load("Labels");
    const std::string& shown = labelNamed("txtDetTmp").text;
    const std::string& whole = texts().*kHint;
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), whole.size());
    // Shorter than the whole, not empty and found within it: together these show that something
    // was cut off and nothing else altered, without knowing each language's sentences.
    EXPECT_THAT(whole, testing::HasSubstr(shown));
    if (language.name == std::string_view("Arabic")) {
      // In display order the end of a text comes first, so the cut cannot be the same as
      // elsewhere. The result must equal the second sentence shaped by itself.
      EXPECT_EQ(shown, shapeArabic(" اضغط مطولا على لعبة لإضافتها إلى المفضلة."));
    }
  }
}

TEST(LabelBinder, AdjustsChineseEverywhereAndThaiOnIosOnly) {
  const struct {
    const char* language;
    bool ios, bestFit, thaiFont;
  } cases[] = {{"ChineseTraditional", false, false, false},
               {"Chinese", false, true, false},
               {"Thai", false, true, false},
               {"Thai", true, true, true},
               {"German", true, true, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.language);
    TestApp app({.language = each.language, .ios = each.ios}, labelScenes());
    app.load("Labels");
    EXPECT_EQ(labelNamed("points").bestFit, each.bestFit);
    // Read from the label without a key, so the Thai font must reach texts that are not translated
    // too.
    EXPECT_EQ(labelNamed("fixed").font == "Noto Sans Thai", each.thaiFont);
    EXPECT_EQ(prefs().getInt("SceneNum"), each.thaiFont ? 1 : 0);
  }
}

TEST(Placeholder, IsReplacedInOnePass) {
  // The number itself contains the placeholder: a second pass would find 000 in 1000 and make it
  // 11000.
  EXPECT_EQ(withNumber("got 000 points", 1000), "got 1000 points");
  EXPECT_EQ(withNumber("000 and 000", 0), "0 and 0");
}

TEST(Arabic, IsShapedIntoKnownFormsInDisplayOrder) {
  // The expected strings run from left to right on the screen, so the last letter comes first.
  // Four letters give three glyphs because lam and alef merge into one.
  EXPECT_EQ(shapeArabic("سلام"), "\uFEE1\uFEFC\uFEB3") << "with the lam-alef ligature";
  EXPECT_EQ(shapeArabic("نَعَم"), "\uFEE2\uFECC\uFEE7") << "without its vowel marks";
  // Each line is turned round by itself, and 120 must not come out as 021.
  EXPECT_EQ(shapeArabic("من 120\nلا"), "120 \uFEE6\uFEE3\n\uFEFB") << "line by line, digits whole";
  EXPECT_EQ(shapeArabic("12", false, true), "١٢");
}

TEST(Arabic, ReachesTheScreenInReadingOrder) {
  const TestApp app({.language = "Arabic"});
  const auto read = [](const std::string& line) {
    // Skips the right-to-left mark at the front of the line and returns the words in the order
    // they are read, undoing the display order.
    return parseLabel(line).plain.substr(std::string_view("\u200F").size());
  };
  EXPECT_THAT(texts().Congratulations_You_earned_000_points, testing::HasSubstr("000"));
  // The parts are already shaped when they are joined, so joining must place them in a way that
  // still reads as label, number, unit.
  EXPECT_EQ(read(joinLine({texts().Past_Best, ": ", "38", " ", texts().Cards})),
            read(texts().Past_Best) + ": 38 " + read(texts().Cards));
  EXPECT_EQ("2. " + read(withoutStepNumber(texts().Tap_on_an_item)), read(texts().Tap_on_an_item));
}

}  // namespace
