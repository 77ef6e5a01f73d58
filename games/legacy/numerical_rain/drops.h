#pragma once

#include <string>

#include "games/legacy/goodies.h"

// What has class-wide state is a template on the copy of the game, so that each copy has its own.
namespace numerical_rain {

enum class Copy { First, Second };

inline constexpr const char* kDropTag = "Drop";
inline constexpr const char* kWaterTag = "Water";

template <Copy copy>
class Keyboard : public Component {
 public:
  /// A submitted answer is in force. It stays so until a drop has matched it.
  static inline ClassWide<bool> check{false};
  static inline ClassWide<std::string> myTextAns;

  Ref<Text> myText;

  void ClickLetter(const std::string& letterClicked) { myText->text += letterClicked; }

  void ClickBackspace() {
    if (!myText->text.empty()) myText->text.pop_back();
  }

  void Check() {
    check = true;
    myTextAns = std::exchange(myText->text, "");
  }

  /// An answer of the game before is not in force in this one.
  void onCreate() override { check = false; }
};

/// The child of a drop that shows it bursting.
template <Copy copy>
class Burst : public Component {
 public:
  /// A drop has burst since the manager last counted.
  static inline ClassWide<bool> scorecount{false};

  void Late() {
    node().parent()->destroy();
    Keyboard<copy>::check = false;
  }

  void onStart() override {
    scorecount = true;
    callLater(&Burst::Late, kSeconds);
  }

 private:
  static constexpr float kSeconds = 0.2f;
};

/// The bounds, all included, of what a kind of drop draws.
struct DropRanges {
  int leastA;
  int mostA;
  int mostB;
  float leastSpeed;
  float mostSpeed;
};

/// Falls with its question until that is answered or it reaches the water.
class Drop : public Component {
 public:
  int a1 = 0;
  int b1 = 0;
  float speed = 0;  ///< World units a second.
  Ref<Text> a;
  Ref<Text> b;
  Ref<Text> sign;
  Ref<Node> Burstimg;

  void EndDrop() { node().destroy(); }

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(Collider& other) override;

 protected:
  explicit Drop(const DropRanges& ranges) : ranges_(ranges) {}

  /// Notes the number and its text where the kind keeps them, and says whether that is the answer in force.
  template <Copy copy>
  static bool matches(int value, int& number, std::string& text) {
    number = value;
    text = std::to_string(number);
    return Keyboard<copy>::check && *Keyboard<copy>::myTextAns == text;
  }

 private:
  virtual bool isAnswered() = 0;
  void hide();

  DropRanges ranges_;
};

template <Copy copy>
class AdditionDrop : public Drop {
 public:
  static inline ClassWide<int> addition;
  static inline ClassWide<std::string> result;

  AdditionDrop() : Drop({.leastA = 1, .mostA = 8, .mostB = 8, .leastSpeed = 7, .mostSpeed = 10}) {}

 private:
  bool isAnswered() override { return matches<copy>(a1 + b1, addition, result); }
};

template <Copy copy>
class SubtractionDrop : public Drop {
 public:
  static inline ClassWide<int> subtraction;
  static inline ClassWide<std::string> subresult;

  SubtractionDrop() : Drop({.leastA = 6, .mostA = 8, .mostB = 4, .leastSpeed = 10, .mostSpeed = 17}) {}

 private:
  bool isAnswered() override { return matches<copy>(a1 - b1, subtraction, subresult); }
};

template <Copy copy>
class MultiplicationDrop : public Drop {
 public:
  static inline ClassWide<std::string> result;

  int multiply = 0;

  MultiplicationDrop() : Drop({.leastA = 1, .mostA = 8, .mostB = 8, .leastSpeed = 10, .mostSpeed = 17}) {}

 private:
  bool isAnswered() override { return matches<copy>(a1 * b1, multiply, result); }
};

/// Lets a drop fall every so often.
class Spawner : public legacy::TimedSpawner {};

}  // namespace numerical_rain
