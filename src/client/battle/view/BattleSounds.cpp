/*
 * Plays a single sound once per id until EndFrame, and keeps the handles of loops by key so that
 * Stop can end them.
 */
#include "client/battle/view/BattleSounds.h"

#include "client/battle/view/CGameTileMap.h"

namespace client {

void BattleSounds::Play(int soundId, qz::Point at) {
  // The screen is tested first, so that a sound out of view does not use up its id for this frame.
  if (map_.IsOnScreen(at) && heard_.insert(soundId).second) G_SoundUtil->PlaySound(soundId);
}

void BattleSounds::PlayLoop(std::uint64_t key, int soundId, qz::Point at) {
  // Ends the key's earlier loop first: emplace would keep the old handle, and the new loop could
  // not be stopped.
  Stop(key);
  if (!map_.IsOnScreen(at)) return;
  if (const auto handle = G_SoundUtil->PlaySound(soundId, true)) loops_.emplace(key, *handle);
}

void BattleSounds::Stop(std::uint64_t key) {
  if (const auto loop = loops_.extract(key)) G_SoundUtil->StopSound(loop.mapped());
}

}  // namespace client
