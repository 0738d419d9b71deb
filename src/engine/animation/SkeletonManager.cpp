/*
 * Turns a path into a Skeleton with its data, pictures and bounds, and keeps it in a map for the
 * next caller. Load either builds a complete skeleton or returns null, so those who hold one can
 * use any of its pictures unchecked.
 */
#include "engine/animation/SkeletonManager.h"

#include <limits>

#include "engine/core/Problems.h"
#include "engine/files/Package.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Joins the boxes of every piece in every pose of the clip, so the result does not change as the
// clip plays. The pictures must be loaded first.
Rect MeasureRestingClip(const Skeleton& skeleton) {
  const auto pieces = skeleton.data.AllPieces(skeleton.data.GetRestingClip());
  if (pieces.empty()) return {};
  constexpr double kFar = std::numeric_limits<double>::max();
  Vec2 low{kFar, kFar}, high{-kFar, -kFar};
  for (const auto& piece : pieces) {
    const Rect box = PlacementOf(piece).Bounds(skeleton.pictures[piece.picture]->content);
    low = {std::min(low.x, box.Left()), std::min(low.y, box.Bottom())};
    high = {std::max(high.x, box.Right()), std::max(high.y, box.Top())};
  }
  return Rect::Between(low, high);
}

}  // namespace

SkeletonManager& SkeletonManager::GetInstance() { return Director::Get().GetSkeletons(); }

std::shared_ptr<const Skeleton> SkeletonManager::Get(const std::string& path) {
  // A failed load leaves a null entry, so the next call for that path tries, and reports, again.
  auto& skeleton = skeletons_[path];
  if (!skeleton) skeleton = Load(path);
  return skeleton;
}

void SkeletonManager::PreloadData(const std::string& path) {
  const auto skeleton = Get(path);
  if (!skeleton) return;
  for (const PictureRef& picture : skeleton->pictures) pictures_.Prefetch(picture->name);
}

void SkeletonManager::DropUnused() {
  // A count of 1 is the map's own share; null entries count 0 and go as well.
  std::erase_if(skeletons_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::shared_ptr<const Skeleton> SkeletonManager::Load(const std::string& path) const {
  const std::string file = path + skeleton_format::kExtension;
  const auto bytes = package_.Read(file);
  if (!bytes) {
    ReportProblem(ProblemKind::MissingAnimation, path);
    return nullptr;
  }
  auto data = SkeletonData::Parse(*bytes);
  if (!data) {
    ReportProblem(ProblemKind::BrokenFile, file);
    return nullptr;
  }

  Skeleton skeleton{std::move(*data)};
  for (std::size_t index = 0; index < skeleton.data.GetPictureCount(); ++index) {
    skeleton.pictures.push_back(pictures_.Get(skeleton_format::PictureName(path, index)));
    // One picture that cannot be had fails the whole skeleton, since MeasureRestingClip and
    // drawing follow these pointers without a check.
    if (!skeleton.pictures.back()) return nullptr;
  }
  skeleton.bounds = MeasureRestingClip(skeleton);
  return std::make_shared<const Skeleton>(std::move(skeleton));
}

}  // namespace engine
