/*
 * Makes a sprite or a bitmap label that already carries its own pop and removal, so the caller
 * only has to add it to the scene.
 */
#include "client/battle/view/BattleWord.h"

#include "client/ui/Toolkit.h"

namespace client::BattleWord {
namespace {

constexpr double kNumberScale = 1.5;
constexpr std::pair<std::string_view, std::string_view> kWords[] = {
    {"miss", kPictures[0]}, {"crit", kPictures[1]}, {"block", kPictures[2]}, {"ref", kPictures[3]}};

Owned<Node> Popping(Owned<Node> word) {
  // 0.1 + 0.05 + 0.3 makes 0.45 seconds on show; removal stands last because nothing can run on
  // the node after it.
  word->Run(Sequence(ScaleBy(0.1, 1.2), ScaleBy(0.05, 0.8), Delay(0.3), RemoveSelf()));
  return word;
}

}  // namespace

Owned<Node> Create(std::string_view word) {
  for (const auto& [name, picture] : kWords) {
    if (name == word) return Popping(Make<Sprite>(qz::Png(picture)));
  }
  return Popping(Make<Sprite>(qz::Png(word)));
}

Owned<Node> Create(int number) {
  return Popping(qz::CreateBMF(fmt::format("+{}", number), qz::UI_shuzi_yellow, kNumberScale));
}

}  // namespace client::BattleWord
