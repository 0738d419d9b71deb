/*
 * Draws contact sheets of pictures, of rigs at rest, of clips as strips and of sounds as waves.
 * The public methods share one course: gather what matches the prefixes, draw the cells in
 * parallel with each task writing to its own slot, and pass them in order to WriteContactSheet.
 * Rigs go through Puppets, which reads them anew at each call, and then through PoseCell, which
 * paints one pose.
 */
#include "bake/sheet/Previews.h"

#include <fmt/format.h>

#include <iterator>

#include "bake/SoundStep.h"
#include "bake/art/ArtPictures.h"
#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/core/Text.h"
#include "bake/font/FontSources.h"
#include "bake/image/Canvas.h"
#include "bake/rig/RigSources.h"
#include "bake/sound/Recording.h"

namespace bake {
namespace {

constexpr Box kEffectWave{0, 0, 250, 80};
constexpr Box kMusicWave{0, 0, 1540, 120};
constexpr int kStripMoments = 8;
constexpr double kStripWidth = 1480;
constexpr double kRigMargin = 4;
constexpr Box kOriginMark{-1.5, -1.5, 3, 3};
constexpr double kHeightOfAnEffect = 0.4;  // the moment that shows a clip which does not loop

std::string Leaf(const std::string& name) { return fs::path(name).stem().string(); }

// Empty prefixes match everything. "units/knight" is matched by "units/" through its full name and
// by "kni" through its leaf.
bool Matches(const std::string& name, const std::string& prefixes) {
  return prefixes.empty() || std::ranges::any_of(Split(prefixes, ","), [&](const auto& prefix) {
           return name.starts_with(prefix) || Leaf(name).starts_with(prefix);
         });
}

SheetCell PictureCell(const Picture& picture, const SheetOptions& options) {
  const DrawnPicture drawn = Blaming(picture.place, picture.draw);
  // The picture is drawn again at the sheet's zoom, or at a smaller one if it would not fit a
  // page.
  SheetCell cell{Leaf(picture.name), Raster::Covering(drawn.box, FittingZoom(drawn.box, options)),
                 drawn.box};
  Canvas(cell.raster).Draw(drawn.raster, {});
  return cell;
}

// Over the background, so that additive parts look as they will in the game.
SheetCell PoseCell(const Puppet& puppet, const Pose& pose, const Box& box, double zoom,
                   const Color& background) {
  SheetCell cell{{}, Raster::Covering(box, zoom), box};
  Canvas(cell.raster).Fill(box, background);
  // The mark comes before the pieces, so the figure covers it where they meet.
  Canvas(cell.raster).Fill(kOriginMark, background.MixedWith({1, 0, 0}, 0.5));
  puppet.Paint(pose.pieces, {}, cell.raster);
  return cell;
}

SheetCell RestingCell(const Puppet& puppet, const SheetOptions& options) {
  const Clip& clip = RestingClip(puppet.rig());
  const Pose pose = PoseAt(puppet.rig(), clip, clip.loop ? 0 : kHeightOfAnEffect);
  // Taking in the mark keeps the origin in view even for a figure that stands away from it. The
  // margin is in the rig's units, so it shrinks with the zoom.
  const Box box = puppet.Bounds(pose.pieces).United(kOriginMark).Grown(kRigMargin);
  SheetCell cell = PoseCell(puppet, pose, box, FittingZoom(box, options), options.background);
  cell.label = Leaf(puppet.rig().name);
  return cell;
}

// All moments share one box and one zoom, so that a movement shows as a shift from cell to cell
// and not as a change of framing.
std::vector<SheetCell> Strip(const Puppet& puppet, const Clip& clip, const SheetOptions& options) {
  std::vector<Pose> poses;
  Box box = kOriginMark;
  for (int moment = 0; moment < kStripMoments; ++moment) {
    // A loop is shown at 0, 1/8 and so on to 7/8, since its end would repeat its start. Other
    // clips are shown from 1/8 to 1, so that their last pose is seen.
    poses.push_back(PoseAt(puppet.rig(), clip, (moment + (clip.loop ? 0.0 : 1.0)) / kStripMoments));
    box = box.United(puppet.Bounds(poses.back().pieces));
  }
  box = box.Grown(kRigMargin);
  // Each cell may take 1480 / 8 = 185 pixels, so a box 370 wide gets a zoom of 0.5. Eight such
  // cells and nine gaps make 1552, which fits a row of 1600 unless a label is wider than its cell.
  const double zoom = std::min(options.zoom, kStripWidth / kStripMoments / box.width);
  std::vector<SheetCell> cells;
  cells.reserve(poses.size());
  for (const Pose& pose : poses)
    cells.push_back(PoseCell(puppet, pose, box, zoom, options.background));
  // The rig's name and the clip's stand under different cells, as one label holding both could
  // widen its cell. This needs at least two moments.
  cells.front().label = Leaf(puppet.rig().name);
  cells.front().startsRow = true;
  cells[1].label = fmt::format("{} {:g} s", clip.name, clip.length);
  return cells;
}

SheetCell WaveCell(const Block& block, const Wave& wave) {
  const Box& box = KindOf(block) == "music" ? kMusicWave : kEffectWave;
  SheetCell cell{fmt::format("{} {:.2f} s, peak {:.0f} dB", NameOf(block), wave.Seconds(),
                             ToDecibels(wave.Peak())),
                 Raster::Covering(box, 1), box};
  Canvas canvas(cell.raster);
  // With 25000 frames in a box 250 wide, column 10 covers frames 1000 to 1100. Each column ends
  // where the next begins, so no frame is left out and the last column reaches the end.
  const auto frameAt = [&](double x) {
    return wave.frames.begin() +
           std::lround(x / box.width * static_cast<double>(wave.frames.size()));
  };
  for (int column = 0; column < box.width; ++column) {
    const double x = column;
    // The bar is as tall as the loudest frame of its column and centred: a peak of 0.5 in a box 80
    // high gives 40 pixels, starting 20 from the top.
    const double height = Wave{{frameAt(x), frameAt(x + 1)}}.Peak() * box.height;
    canvas.Fill({x, (box.height - height) / 2, 1, height}, Color{});
  }
  return cell;
}

}  // namespace

Previews::Previews(const fs::path& content, const fs::path& cache, SheetOptions options)
    : content_(content), cache_(cache), options_(std::move(options)), library_(content) {}

std::vector<fs::path> Previews::Pictures(const std::string& prefixes) const {
  std::vector<Picture> pictures = PlanArtPictures(library_, cache_);
  for (const BitmapFont& font : ReadBitmapFonts(content_)) {
    std::ranges::move(font.Pictures(), std::back_inserter(pictures));
  }
  // Every rig is read here, because the prefixes are meant for the names of the portraits, which
  // are known only once they are planned.
  for (const SharedPuppet& puppet : Puppets("")) {
    std::ranges::move(PlanPortraits(puppet, cache_), std::back_inserter(pictures));
  }
  // Sorting out by name comes before the cells are made, so only the wanted pictures are drawn.
  std::erase_if(pictures, [&](const Picture& picture) { return !Matches(picture.name, prefixes); });

  std::vector<SheetCell> cells(pictures.size());
  ParallelFor(cells.size(),
              [&](std::size_t index) { cells[index] = PictureCell(pictures[index], options_); });
  return WriteContactSheet("sheet-" + prefixes, cells, options_);
}

std::vector<fs::path> Previews::LineUp(const std::string& prefixes) const {
  const std::vector<SharedPuppet> puppets = Puppets(prefixes);
  std::vector<SheetCell> cells(puppets.size());
  ParallelFor(cells.size(),
              [&](std::size_t index) { cells[index] = RestingCell(*puppets[index], options_); });
  return WriteContactSheet("lineup-" + prefixes, cells, options_);
}

std::vector<fs::path> Previews::Strips(const std::string& prefixes) const {
  // Without a colon the second part is empty, which matches every clip.
  const auto names = Cut(prefixes, ':').value_or(std::pair{prefixes, std::string()});
  const std::vector<SharedPuppet> puppets = Puppets(names.first);
  // How many clips will match is not known beforehand, so each rig collects its own cells, and
  // they are joined in the order of the rigs afterwards.
  std::vector<std::vector<SheetCell>> ofRig(puppets.size());
  ParallelFor(puppets.size(), [&](std::size_t index) {
    for (const Clip& clip : puppets[index]->rig().clips) {
      if (!Matches(clip.name, names.second)) continue;
      std::ranges::move(Strip(*puppets[index], clip, options_), std::back_inserter(ofRig[index]));
    }
  });
  std::vector<SheetCell> cells;
  for (auto& some : ofRig) std::ranges::move(some, std::back_inserter(cells));
  return WriteContactSheet("strip-" + prefixes, cells, options_);
}

std::vector<fs::path> Previews::Waves(const std::string& prefixes) const {
  const Family family(ReadSoundScripts(content_));
  const auto blocks =
      family.Members([&](const std::string& name) { return Matches(name, prefixes); });
  std::vector<SheetCell> cells(blocks.size());
  // Recording happens inside the task, so the sounds are made in parallel too, and the tasks share
  // the family.
  ParallelFor(cells.size(), [&](std::size_t index) {
    const Block& block = *blocks[index];
    cells[index] = WaveCell(block, Record(block, family.StatementsOf(block)));
  });
  return WriteContactSheet("waves-" + prefixes, cells, options_);
}

std::vector<SharedPuppet> Previews::Puppets(const std::string& prefixes) const {
  const auto wanted = [&](const std::string& name) { return Matches(name, prefixes); };
  std::vector<SharedPuppet> puppets;
  // The filter goes to the reader, so rigs that are not wanted are never built.
  for (Rig& rig : ReadRigs(content_, library_, wanted)) {
    puppets.push_back(std::make_shared<Puppet>(std::move(rig), library_, cache_));
  }
  return puppets;
}

}  // namespace bake
