/*
 * Turns lines of text into calls on a Driver, and what it finds into JSON. The first word of a
 * line picks the command: run handles those that report something and hands the others to act,
 * after which the reply tells the scene and time reached. Arguments are taken off one stream, so
 * the order of the reads is the order of the words. The readers throw on bad input, and answer
 * makes an error reply of it. The one thing kept here between lines is how far the log has been
 * read.
 */
#include "tools/drive/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>

#include "engine/scene/clock.h"
#include "engine/scene/preferences.h"
#include "localization/texts.h"

using nlohmann::json;

namespace {

// In the order of their enumerations.
constexpr std::array kLogKinds{"sound", "ad", "link", "dialog", "info", "warning", "error"};
constexpr std::array kKeys{"Escape", "Up", "Down", "Left", "Right"};
constexpr std::array kAnswers{"rate", "later", "decline"};

float readNumber(std::istream& arguments) {
  float number = 0;
  if (!(arguments >> number)) throw std::invalid_argument("a number is missing");
  return number;
}

Vec2 readPoint(std::istream& arguments) {
  const float x = readNumber(arguments);
  return {x, readNumber(arguments)};
}

// A word in double quotes may hold spaces, with a backslash before an inner quote; without quotes
// it ends at the first space.
std::string readWord(std::istream& arguments) {
  std::string word;
  if (!(arguments >> std::quoted(word))) throw std::invalid_argument("an argument is missing");
  return word;
}

// Takes the line to its end, so names with spaces need no quotes here. Blanks around it go, as
// does the carriage return of a Windows line end; nothing but blanks counts as missing.
std::string readRest(std::istream& arguments) {
  std::string rest;
  if (!std::getline(arguments >> std::ws, rest)) throw std::invalid_argument("an argument is missing");
  return rest.erase(rest.find_last_not_of(" \t\r") + 1);
}

// The place of the name in the list becomes the enumeration's value: "Down" is at 2 in kKeys, so
// it gives the Key with value 2. Reordering either side alone would silently change the meaning.
template <class Enum>
Enum readChoice(std::istream& arguments, const auto& names) {
  const std::string word = readWord(arguments);
  const auto match = std::ranges::find(names, word);
  if (match == names.end()) throw std::invalid_argument("unknown name " + word);
  return static_cast<Enum>(match - names.begin());
}

double rounded(double value) { return std::round(value * 1000) / 1000; }

// Channels are clamped to 0..1 first, and alpha is added only when below 1: (1, 0.5, 0) gives
// #FF8000, and #FF800080 at half alpha.
std::string hexOf(Color color) {
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b)) +
         (color.a < 1 ? fmt::format("{:02X}", byte(color.a)) : "");
}

// A key that is not stored gives null, which is also the value that removes one in setPreference.
json preference(const std::string& key) {
  const StoredValue* value = prefs().find(key);
  return {{"value", value ? std::visit([](const auto& any) { return json(any); }, *value) : json()}};
}

// The range is compared as double, so that a number too large for an int is refused rather than
// cut. Fractions and booleans are refused too, even 3.0.
void setPreference(const std::string& key, const json& value) {
  if (value.is_null()) {
    prefs().remove(key);
  } else if (value.is_string()) {
    prefs().setString(key, value);
  } else if (value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX) {
    prefs().setInt(key, value);
  } else {
    throw std::invalid_argument("a preference is an int, a string or null");
  }
}

// The list is included with TEXT defined to give each key's name and its member pointer, so a key
// added there appears here by itself.
json textTable() {
  const std::pair<const char*, TextKey> fields[] = {
#define TEXT(key) {#key, &Texts::key},
#include "localization/text_keys.inc"
#undef TEXT
  };
  json table;
  for (const auto& [name, field] : fields) table[name] = texts().*field;
  return {{"texts", table}};
}

}  // namespace

// An empty line has no first word, and so gets an error reply like any other bad command.
std::string Commands::answer(const std::string& line) {
  json reply;
  try {
    std::istringstream arguments(line);
    reply = run(readWord(arguments), arguments);
  } catch (const std::exception& error) {
    reply = {{"error", error.what()}};
  }
  // This is outside the try block, so text that is not valid UTF-8 has to be replaced; the strict
  // default would throw out of here. The -1 keeps the reply on one line.
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Commands::run(const std::string& command, std::istringstream& arguments) {
  if (command == "look") return look();
  if (command == "log") return log();
  if (command == "texts") return textTable();
  if (command == "get" || command == "set") {
    const std::string key = readWord(arguments);
    // Parsed before anything is stored, so a syntax error leaves the old value. A string needs its
    // JSON quotes: set name "Bo".
    if (command == "set") setPreference(key, json::parse(readRest(arguments)));
    return preference(key);
  }
  act(command, arguments);
  return {{"ok", true}, {"scene", driver_.scene()}, {"time", rounded(driver_.time())}};
}

void Commands::act(const std::string& command, std::istringstream& arguments) {
  if (command == "tap") return driver_.tap(readPoint(arguments));
  if (command == "down") return driver_.down(readPoint(arguments));
  if (command == "move") return driver_.move(readPoint(arguments));
  if (command == "up") return driver_.up(readPoint(arguments));
  if (command == "press") return driver_.tap(readRest(arguments));
  if (command == "key") return driver_.key(readChoice<Key>(arguments, kKeys));
  if (command == "dialog") return driver_.answerDialog(readChoice<RateAnswer>(arguments, kAnswers));
  if (command == "shot") return driver_.shot(readRest(arguments));
  if (command == "drag") {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated.
    const Vec2 from = readPoint(arguments);
    return driver_.drag(from, readPoint(arguments));
  }
  if (command == "wait") {
    const float seconds = readNumber(arguments);
    // Driver::wait would run no frames for a negative time, and the reply would still say ok.
    if (seconds < 0) throw std::invalid_argument("time does not run backwards");
    return driver_.wait(seconds);
  }
  if (command == "load") {
    const std::string name = readRest(arguments);
    const SceneList& list = scenes().list();
    if (std::ranges::find(list, name, &Scene::name) == list.end()) throw std::invalid_argument("unknown scene " + name);
    return driver_.load(name);
  }
  throw std::invalid_argument("unknown command " + command);
}

json Commands::look() {
  json objects = json::array();
  for (const Seen& seen : driver_.look().objects) {
    const Rect& box = seen.box;
    json& object = objects.emplace_back();
    object["path"] = seen.path;
    object["name"] = seen.name;
    object["tag"] = seen.tag;
    // Left, top, width and height, not two corners.
    object["box"] = {rounded(box.min.x), rounded(box.min.y), rounded(box.size().x), rounded(box.size().y)};
    object["angle"] = rounded(seen.angle);
    object["alpha"] = rounded(seen.alpha);
    object["tappable"] = seen.tappable;
    if (!seen.sprite.empty()) object["sprite"] = seen.sprite;
    if (seen.color) object["color"] = hexOf(*seen.color);
    if (seen.fill) object["fill"] = rounded(*seen.fill);
    if (seen.text) object["text"] = *seen.text;
    if (seen.text) object["clipped"] = driver_.isClipped(seen);
    // Given only when the text breaks, so a label on a single line has no such field.
    if (const auto lines = driver_.linesOf(seen); lines.size() > 1) object["lines"] = lines;
  }
  return {{"scene", driver_.scene()}, {"timeScale", rounded(timeScale())}, {"objects", objects}};
}

// Moves logRead_ on, so each entry is reported once; a second call with nothing new between gives
// an empty list.
json Commands::log() {
  json events = json::array();
  for (; logRead_ < driver_.log().size(); ++logRead_) {
    const LogEntry& entry = driver_.log()[logRead_];
    events.push_back(
        {{"kind", kLogKinds.at(static_cast<int>(entry.kind))}, {"text", entry.text}, {"time", rounded(entry.time)}});
  }
  return {{"events", events}};
}
