/*
 * Tests the desktop layer: locale names, links, pointer input and sound. Pointer input is checked
 * with SDL events built by hand. Sound runs on SDL's dummy driver, or on a driver name that does
 * not exist, so no hardware is needed.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/desktop_device.h"
#include "platform/mixer_audio.h"
#include "platform/window_input.h"
#include "tests/support/test_app.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Device, NamesTheLanguageOfALocale) {
  const std::array<const char*, 3> cases[] = {
      {"C", "", "English"},          {"POSIX", "", "English"},          {"de", "AT", "German"},
      {"zh", "", "Chinese"},         {"zh", "CN", "ChineseSimplified"}, {"zh", "TW", "ChineseTraditional"},
      {"hr", "HR", "SerboCroatian"}, {"nb", "NO", "Norwegian"},         {"sw", "KE", "Unknown"}};
  for (const auto& [language, country, name] : cases) EXPECT_EQ(languageName(language, country), name);
}

TEST(Device, OpensWebAndStoreLinksOnly) {
  TestApp app([](Node&) {});
  for (const char* link : {"", "file:///etc/passwd", "--help", "https://example.com", "market://details?id=a"}) {
    services().device.openLink(link);
  }
  EXPECT_THAT(app.logged(LogKind::Link), ElementsAre("https://example.com", "market://details?id=a"));
  // Two problems for three refused links: the empty one is dropped without a report.
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("file:"), HasSubstr("--help")));
}

TEST(WindowInput, TheFirstFingerIsThePointerAndNoTouchIsAlsoAClick) {
  WindowInput input;
  // The drawing area has twice the window's size, so a click at (10, 20) lands on pixel (20, 40).
  // Fingers come as fractions: 0.5 of 1000 and 0.25 of 2000 give (500, 500).
  input.resize({1000, 2000}, {500, 1000});
  const auto finger = [&](Uint32 type, SDL_FingerID id) {
    SDL_Event event{};
    event.tfinger = {type, 0, 1, id, 0.5f, 0.25f, 0, 0, 1, 0};
    return input.pointerOf(event);
  };
  const auto click = [&](Uint32 mouse) {
    SDL_Event event{};
    event.button = {SDL_MOUSEBUTTONDOWN, 0, 0, mouse, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 10, 20};
    return input.pointerOf(event);
  };
  // SDL also reports a touch as a mouse event under this id; taking it would count each touch
  // twice.
  EXPECT_FALSE(click(SDL_TOUCH_MOUSEID));
  EXPECT_EQ(finger(SDL_FINGERDOWN, 7).value().pixel, Vec2(500, 500));
  EXPECT_FALSE(finger(SDL_FINGERDOWN, 8));
  // Finger 7 is still down, so lifting the other one must not release the pointer.
  EXPECT_FALSE(finger(SDL_FINGERUP, 8));
  EXPECT_EQ(finger(SDL_FINGERUP, 7).value().kind, PointerEvent::Kind::Up);
  EXPECT_EQ(click(0).value().pixel, Vec2(20, 40));
}

TEST(Sound, AVoiceCutsOnlyItselfAndWithoutADeviceAllIsSilent) {
  TestApp app([](Node&) {});
  // The addresses tell the voices apart; the values are not used.
  const int voices[2] = {};
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MixerAudio(services().log).play(&voices[0], "music", false);
  EXPECT_THAT(app.logged(LogKind::Info), ElementsAre(HasSubstr("no sound device")));

  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    MixerAudio audio(services().log);
    // Voice 0 starts twice and replaces its own sound, so two play and not three. Looping keeps
    // them from ending before they are counted.
    for (const int voice : {0, 0, 1}) audio.play(&voices[voice], "music", true);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.play(&voices[0], "no_such_sound", false);
    // The missing sound still cuts what voice 0 was playing, so only voice 1 is left.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("no_such_sound")));
  }
  // Comes after the block, so the mixer is destroyed before SDL shuts down.
  SDL_Quit();
}

}  // namespace
