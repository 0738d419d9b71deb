/*
 * Looks pictures up by name in a map that the index fills on the first lookup; a name missing
 * there is tried as a file of its own and joins the same map. Pictures on one page share a single
 * texture object, so loading, prefetching and unloading work by page. Prefetching just queues
 * pages, and LoadPrefetched, called repeatedly, decodes them and hands them to the device. The map
 * holds one reference to each picture, which is how DropUnused tells whether somebody else holds
 * one.
 */
#include "engine/render/PictureCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>

#include "engine/core/Problems.h"
#include "engine/files/Package.h"
#include "engine/files/RecordReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::string_view kIndexFile = "pictures.index";
// Each page read ahead is held whole in memory until the device has it, so only a few are read
// at once; they are enough to keep the device busy.
constexpr std::size_t kPagesReadAtOnce = 2;
// Handing a page to the device takes the thread that draws; beyond this a frame would stutter.
constexpr std::chrono::milliseconds kLongestHandOver{12};

// The page that the picture records after it refer to; its size in texels turns their pixel
// positions into texture coordinates.
struct Page {
  std::shared_ptr<Texture> texture;
  Size texels;
};

// The index measures from the top; pictures measure from the bottom.
Picture ReadPicture(RecordReader& record, const Page& page) {
  Picture picture{std::string(record.Text()), page.texture};
  // Braces evaluate their items from left to right, so the numbers are taken in the order of the
  // record. Parentheses would not promise that.
  const Rect texels{{record.Number(), record.Number()}, {record.Number(), record.Number()}};
  const double density = record.Number();
  picture.size = {record.Number(), record.Number()};
  const Vec2 fromTopLeft{record.Number(), record.Number()};
  picture.insets = {record.Number(), record.Number(), record.Number(), record.Number()};
  // Both are divided by below. ReadIndex stores a picture only if its record is sound.
  if (density <= 0 || page.texels.IsEmpty()) {
    record.Reject();
    return picture;
  }

  // From texels to design units: 200 texels at density 2 are 100 units.
  const Size stored = texels.size * (1 / density);
  // With a height of 100, a top margin of 10 and 60 stored, the content's lower edge is at 100 -
  // 10 - 60 = 30.
  picture.content = {{fromTopLeft.x, picture.size.height - fromTopLeft.y - stored.height}, stored};
  // Top() is the greater y, which on a page measured downwards is the lower edge. Texels 20 to 60
  // of a page 100 high give 0.6 for the low corner and 0.2 for the high one.
  picture.uvLow = {texels.Left() / page.texels.width, texels.Top() / page.texels.height};
  picture.uvHigh = {texels.Right() / page.texels.width, texels.Bottom() / page.texels.height};
  return picture;
}

}  // namespace

PictureCache::PictureCache(const Package& package, Renderer& renderer)
    : package_(package), renderer_(renderer) {}

void PictureCache::ReadIndex() {
  // Set before reading, so an index that cannot be read is not tried again; names then go to loose
  // files.
  if (std::exchange(indexRead_, true)) return;
  const std::string index = package_.Read(kIndexFile).value_or("");
  Page page;
  for (RecordReader record(kIndexFile, index); record.Next();) {
    if (record.GetKind() == "page") {
      page.texture = std::make_shared<FileTexture>(package_.PathOf(record.Text()));
      page.texels = {record.Number(), record.Number()};
    } else if (record.GetKind() == "picture") {
      const auto picture = std::make_shared<const Picture>(ReadPicture(record, page));
      // The first of two pictures with the same name stays, as emplace does not overwrite.
      if (record.IsSound()) pictures_.emplace(picture->name, picture);
    } else if (record.GetKind() != "atlas") {
      record.Reject();
    }
  }
}

// Decodes the file here just to check it and learn its size; the texture gets the path, not these
// pixels. Failures are not remembered, so the next request tries again.
PictureRef PictureCache::LoadLooseFile(std::string_view name) {
  if (!package_.Exists(name)) return nullptr;
  const std::filesystem::path file = package_.PathOf(name);
  const auto bitmap = Bitmap::Load(file);
  if (!bitmap) {
    ReportProblem(ProblemKind::BrokenFile, file.string());
    return nullptr;
  }
  const Size size{bitmap->GetWidth(), bitmap->GetHeight()};
  // Texture coordinates run downwards, so the anchor (0, 1) is the picture's lower left corner and
  // (1, 0) its upper right.
  Picture picture{
      std::string(name),   std::make_shared<FileTexture>(file), size, {{}, size}, anchor::kTopLeft,
      anchor::kBottomRight};
  return pictures_[std::string(name)] = std::make_shared<const Picture>(std::move(picture));
}

PictureRef PictureCache::TryGet(std::string_view name) {
  ReadIndex();
  const auto found = pictures_.find(name);
  return found != pictures_.end() ? found->second : LoadLooseFile(name);
}

PictureRef PictureCache::Get(std::string_view name) {
  PictureRef picture = TryGet(name);
  if (!picture) ReportProblem(ProblemKind::MissingPicture, name);
  return picture;
}

std::vector<PictureRef> PictureCache::GetFrames(std::string_view prefix) {
  std::vector<PictureRef> frames;
  // Stops at the first gap: without 0003, a 0004 is never looked for. TryGet keeps that expected
  // miss from being reported.
  while (PictureRef frame = TryGet(fmt::format("{}{:04}.png", prefix, frames.size() + 1))) {
    frames.push_back(std::move(frame));
  }
  return frames;
}

void PictureCache::Preload(std::string_view name) {
  const PictureRef picture = Get(name);
  const Device& device = renderer_.GetDevice();
  if (picture && device.IsOpen()) picture->texture->Resolve(device, /*grey=*/false);
}

void PictureCache::Prefetch(std::string_view name) {
  if (const PictureRef picture = Get(name)) Prefetch(*picture);
}

void PictureCache::PrefetchFolder(std::string_view folder,
                                  const std::set<std::string, std::less<>>& except) {
  ReadIndex();
  for (const auto& [name, picture] : pictures_) {
    const std::string_view path(name);
    // The last slash must be the one that ends the folder: in "UI/battle/a.png" it is at 9, and
    // "UI/battle/" is 10 long. Pictures in deeper folders fail this.
    if (path.starts_with(folder) && path.rfind('/') + 1 == folder.size() &&
        !except.contains(path)) {
      Prefetch(*picture);
    }
  }
}

void PictureCache::Prefetch(const Picture& picture) {
  auto page = std::dynamic_pointer_cast<FileTexture>(picture.texture);
  // Many pictures share a page, so it is queued once.
  if (!page || page->IsLoaded() || std::ranges::find(prefetching_, page) != prefetching_.end()) {
    return;
  }
  prefetching_.push_back(std::move(page));
}

bool PictureCache::LoadPrefetched() {
  const Device& device = renderer_.GetDevice();
  if (!device.IsOpen()) prefetching_.clear();
  // Waiting a little for the next page keeps the pages coming however quickly frames are run.
  const auto end = std::chrono::steady_clock::now() + kLongestHandOver;
  while (!prefetching_.empty()) {
    const auto reading = prefetching_.begin() + std::min(kPagesReadAtOnce, prefetching_.size());
    // Runs again on each pass, so that a page moving up in the queue gets started too.
    std::for_each(prefetching_.begin(), reading, [](const auto& page) { page->Decode(); });
    FileTexture& next = *prefetching_.front();
    // One drawn meanwhile has taken its pixels already.
    if (next.IsDecoding() && !next.IsDecoded(end - std::chrono::steady_clock::now())) break;
    // The time is checked after a page is handed over, so a call can overrun by the length of one
    // hand-over.
    if (next.IsDecoding()) next.Resolve(device, /*grey=*/false);
    prefetching_.pop_front();
    if (std::chrono::steady_clock::now() > end) break;
  }
  return prefetching_.empty();
}

void PictureCache::DropUnused() {
  std::set<const Texture*> used;
  // Two passes, because one held picture must keep its whole page, whatever the others on it.
  for (const auto& [name, picture] : pictures_) {
    if (picture.use_count() > 1) used.insert(picture->texture.get());
  }
  for (const auto& [name, picture] : pictures_) {
    if (!used.contains(picture->texture.get())) picture->texture->Unload();
  }
}

void PictureCache::Forget(std::string_view name) {
  const auto found = pictures_.find(name);
  // A picture without a file of its own stays, since the index is not read twice and could not
  // bring it back.
  if (found != pictures_.end() && package_.Exists(name)) pictures_.erase(found);
}

}  // namespace engine
