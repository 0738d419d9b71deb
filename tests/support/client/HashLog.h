// Notes the state hash of a client's battle after every display frame, up to the verdict.
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "engine/scene/Director.h"
#include "support/client/Battles.h"

namespace test {

using HashesByFrame = std::map<int, std::uint64_t>;

class HashLog {
 public:
  explicit HashLog(Game& game)
      : frames_(game.GetDirector().EveryFrame([this](double) { Note(); })) {}
  HashLog(const HashLog&) = delete;

  // Fails on a difference in any game frame that both have noted; gives the number of those.
  int Compare(const HashesByFrame& others) const {
    int common = 0;
    for (const auto& [frame, hash] : hashes) {
      if (!others.contains(frame)) continue;
      if (others.at(frame) != hash) {
        ADD_FAILURE() << "the battles differ in game frame " << frame;
        break;
      }
      ++common;
    }
    return common;
  }

  HashesByFrame hashes;

 private:
  void Note() {
    if (!qz::gdMng || qz::gdMng->outcome.GetLoser()) return;
    const int frame = qz::gdMng->GetFrameCount();
    if (frame > 0 && !hashes.contains(frame)) hashes[frame] = qz::gdMng->GetStateHash();
  }

  engine::Token frames_;
};

}  // namespace test
