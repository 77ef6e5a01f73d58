/*
 * Answers the engine's questions about the machine: SDL supplies the locale and platform, and the
 * system's list of network interfaces decides the reachability. Nothing is remembered between
 * calls, so a changed network shows at the next one. Failed queries fall back to English or to no
 * network instead of throwing.
 */
#include "platform/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <map>

#include "platform/owned.h"

std::string languageName(std::string_view language, std::string_view country) {
  static const std::map<std::string_view, const char*> kNames = {
      {"", "English"},         {"C", "English"},        {"POSIX", "English"},    {"af", "Afrikaans"},
      {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
      {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},         {"da", "Danish"},
      {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
      {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
      {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
      {"id", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
      {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"no", "Norwegian"},     {"nb", "Norwegian"},
      {"nn", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
      {"ru", "Russian"},       {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
      {"sh", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},     {"es", "Spanish"},
      {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
      {"vi", "Vietnamese"}};
  // Only Chinese is split by country, so these tests come before the table: "zh" with "HK" gives
  // "ChineseTraditional", while "zh" with no country falls through to plain "Chinese".
  if (language == "zh" && (country == "CN" || country == "SG")) return "ChineseSimplified";
  if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) return "ChineseTraditional";
  const auto name = kNames.find(language);
  // An unlisted code gives "Unknown", but the empty code, passed on when no locale is found, is
  // listed as "English".
  return name == kNames.end() ? "Unknown" : name->second;
}

std::string DesktopDevice::systemLanguage() const {
  // SDL returns its list in one block, best locale first: freeing this pointer frees every entry.
  const Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
  if (!locale || !locale->language) return languageName("", "");
  return languageName(locale->language, locale->country ? locale->country : "");
}

// The string view makes this compare characters; two plain C strings would compare addresses.
bool DesktopDevice::isIos() const { return SDL_GetPlatform() == std::string_view("iOS"); }

Reachability DesktopDevice::reachability() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::NotReachable;
  const Owned<ifaddrs, freeifaddrs> interfaces(first);
  Reachability best = Reachability::NotReachable;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const bool addressed =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    if (!addressed || !(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    // An ordinary interface settles the answer at once. A point-to-point one is only remembered,
    // because a better one may follow: with a point-to-point link first and Ethernet second, the
    // result is still LocalNetwork.
    if (!(entry->ifa_flags & IFF_POINTOPOINT)) return Reachability::LocalNetwork;
    best = Reachability::CarrierData;
  }
  return best;
}

void DesktopDevice::openCheckedLink(const std::string& link) {
  if (SDL_OpenURL(link.c_str()) != 0) logWarning("could not open " + link + ": " + SDL_GetError());
}
