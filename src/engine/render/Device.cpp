#include "engine/render/Device.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <deque>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kSmallestWindowWidth = 480;
constexpr int kSmallestWindowHeight = 270;
// Deeper levels would mix neighbours in an atlas.
constexpr int kDeepestMipmap = 2;
// Keeps pictures that are baked at twice their size crisp.
constexpr float kMipmapBias = -0.75f;
// Frames that may be sent before the first of them is finished. One lets the next frame be prepared
// while the last is drawn.
constexpr std::size_t kFramesBehind = 1;
// Beyond this a frame that is still being drawn is waited for no longer.
constexpr GLuint64 kLongestFrameNanoseconds = 1'000'000'000;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void SetHints(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // With a window, Ctrl-C arrives as a request to quit; without one nobody would read it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

template <class Function>
Function FindGlFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Has the bound texture drawn from its levels down to `deepest`. False when the device cannot.
bool SampleLevels(int deepest) {
  const auto setInteger = FindGlFunction<decltype(&glTexParameteri)>("glTexParameteri");
  const auto setFloat = FindGlFunction<decltype(&glTexParameterf)>("glTexParameterf");
  if (!setInteger || !setFloat) return false;
  setInteger(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, deepest);
  setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  setInteger(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  return true;
}

}  // namespace

// Keeps the device from falling more than kFramesBehind frames behind. A software rasteriser keeps
// each frame that it has yet to finish, with all the triangles binned to its tiles; when nothing
// waits for it, as with a hidden window, those frames pile up by tens of megabytes.
class Device::FramePacer {
 public:
  // The renderer's context is the current one as it is made, and after each frame it shows.
  explicit FramePacer(SDL_Window* window)
      : window_(window),
        context_(SDL_GL_GetCurrentContext()),
        fence_(FindGlFunction<PFNGLFENCESYNCPROC>("glFenceSync")),
        wait_(FindGlFunction<PFNGLCLIENTWAITSYNCPROC>("glClientWaitSync")),
        delete_(FindGlFunction<PFNGLDELETESYNCPROC>("glDeleteSync")) {}
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;
  ~FramePacer() {
    if (unfinished_.empty()) return;
    // Another device may have drawn since, and a fence is known only to its own context.
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
    for (const GLsync frame : unfinished_) delete_(frame);
  }

  bool IsAvailable() const { return context_ && fence_ && wait_ && delete_; }

  // Marks the end of the frame just sent, and waits for the oldest one that may not lag so far.
  void EndFrame() {
    // A fence that could not be made leaves that frame unpaced, and the next one catches up.
    if (const GLsync frame = fence_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) unfinished_.push_back(frame);
    if (unfinished_.size() <= kFramesBehind) return;
    wait_(unfinished_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kLongestFrameNanoseconds);
    delete_(unfinished_.front());
    unfinished_.pop_front();
  }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
  PFNGLFENCESYNCPROC fence_;
  PFNGLCLIENTWAITSYNCPROC wait_;
  PFNGLDELETESYNCPROC delete_;
  std::deque<GLsync> unfinished_;
};

void GpuTextureDeleter::operator()(SDL_Texture* texture) const {
  if (const auto count = tally.lock()) *count -= bytes;
  if (!renderer.expired()) SDL_DestroyTexture(texture);
}

Device::Device(std::string title, Size windowSize, bool offscreen)
    : title_(std::move(title)), windowSize_(windowSize), offscreen_(offscreen) {}

Device::~Device() {
  captureTarget_.reset();
  pacer_.reset();  // before the context that holds its fence
  renderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Device::Open() {
  if (!std::exchange(triedToOpen_, true) && !Connect()) {
    LogError("cannot open a window with OpenGL: {}", SDL_GetError());
    renderer_.reset();
  }
  return IsOpen();
}

bool Device::Connect() {
  SetHints(offscreen_);
  videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoStarted_) return false;
  // Without a display SDL falls back on drawing offscreen, where nobody could play.
  const bool fellBack = !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
                        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  if (fellBack) {
    SDL_SetError("there is no display");
    return false;
  }

  const Uint32 flags =
      offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window =
      SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                       static_cast<int>(windowSize_.width), static_cast<int>(windowSize_.height),
                       flags | SDL_WINDOW_OPENGL);
  if (!window) return false;
  window_.reset(window, SDL_DestroyWindow);
  SDL_SetWindowMinimumSize(window, kSmallestWindowWidth, kSmallestWindowHeight);

  const Uint32 pacing = offscreen_ ? 0 : SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | pacing);
  if (!renderer) return false;
  renderer_.reset(renderer, SDL_DestroyRenderer);
  if (IsOpenGl()) {
    pacer_ = std::make_unique<FramePacer>(window);
    if (!pacer_->IsAvailable()) pacer_.reset();
  }
  return SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0;
}

bool Device::IsOpenGl() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(GetRenderer(), &info) == 0 && std::string_view(info.name) == "opengl";
}

void Device::Present() {
  if (!IsOpen()) return;
  SDL_RenderPresent(GetRenderer());
  if (pacer_) pacer_->EndFrame();
}

void Device::Finish() const {
  if (!IsOpenGl()) return;
  SDL_RenderFlush(GetRenderer());
  if (const auto finish = FindGlFunction<decltype(&glFinish)>("glFinish")) finish();
}

bool Device::WaitsForRefresh(int mostPerSecond) const {
  SDL_RendererInfo info;
  if (!IsOpen() || SDL_GetRendererInfo(GetRenderer(), &info) != 0) return false;
  if (!(info.flags & SDL_RENDERER_PRESENTVSYNC)) return false;
  SDL_DisplayMode mode;
  // A display that does not say how often it refreshes is taken to be an ordinary one.
  const bool known = SDL_GetWindowDisplayMode(GetWindow(), &mode) == 0 && mode.refresh_rate > 0;
  return !known || mode.refresh_rate <= mostPerSecond;
}

Size Device::GetOutputPixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(GetRenderer(), &width, &height);
  return {width, height};
}

GpuTexture Device::Create(int access, int width, int height) const {
  SDL_Texture* texture =
      SDL_CreateTexture(GetRenderer(), SDL_PIXELFORMAT_RGBA32, access, width, height);
  if (!texture) {
    LogError("cannot make a texture of {} x {}: {}", width, height, SDL_GetError());
    return {nullptr, {renderer_}};
  }
  SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  const std::int64_t bytes = std::int64_t{width} * height * kBytesPerPixel;
  *textureBytes_ += bytes;
  return {texture, {renderer_, textureBytes_, bytes}};
}

GpuTexture Device::MakeTexture(int width, int height) const {
  return Create(SDL_TEXTUREACCESS_STATIC, width, height);
}

GpuTexture Device::MakeTexture(Bitmap bitmap) const {
  if (levelsMadeHere_) return MakeTexture(Mipmapped(std::move(bitmap)));
  GpuTexture texture = MakeTexture(bitmap.GetWidth(), bitmap.GetHeight());
  if (texture) {
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.GetPixels(), bitmap.GetPitch());
    // Making the levels moves the pixels to larger storage: a large page would be there three
    // times at once.
    bitmap = {};
    if (AddMipmaps(texture.get())) {
      // Each level is a quarter of the one above it.
      GpuTextureDeleter& deleter = texture.get_deleter();
      std::int64_t level = deleter.bytes;
      for (int depth = 1; depth <= kDeepestMipmap; ++depth) {
        level /= 4;
        deleter.bytes += level;
        *textureBytes_ += level;
      }
    }
  }
  return texture;
}

Mipmapped::Mipmapped(Bitmap bitmap) : full(std::move(bitmap)) {
  for (int depth = 1; depth <= kDeepestMipmap; ++depth) {
    smaller.push_back((smaller.empty() ? full : smaller.back()).Halved());
  }
}

GpuTexture Device::MakeTexture(Mipmapped bitmap) const {
  GpuTexture texture = MakeTexture(bitmap.full.GetWidth(), bitmap.full.GetHeight());
  if (!texture) return texture;
  std::int64_t smaller = 0;
  for (const Bitmap& level : bitmap.smaller) {
    smaller += std::int64_t{level.GetWidth()} * level.GetHeight() * kBytesPerPixel;
  }
  if (Upload(texture.get(), bitmap)) {
    texture.get_deleter().bytes += smaller;
    *textureBytes_ += smaller;
  } else {
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.full.GetPixels(), bitmap.full.GetPitch());
  }
  return texture;
}

GpuTexture Device::MakeTarget(Size pixels) const {
  return Create(SDL_TEXTUREACCESS_TARGET, static_cast<int>(pixels.width),
                static_cast<int>(pixels.height));
}

void Device::PrepareLevels() const {
  if (IsOpen()) MakeTexture(Bitmap(2, 2));
}

bool Device::Owns(const GpuTexture& texture) const {
  return texture && texture.get_deleter().renderer.lock() == renderer_;
}

// SDL has no mipmaps, and without them a picture drawn small is jagged.
bool Device::AddMipmaps(SDL_Texture* texture) const {
  if (!IsOpenGl()) return false;
  const auto generate = FindGlFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
  if (!generate || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
  const bool sampled = SampleLevels(kDeepestMipmap);
  if (sampled) generate(GL_TEXTURE_2D);
  SDL_GL_UnbindTexture(texture);
  return sampled;
}

// The same, with the levels made here.
bool Device::Upload(SDL_Texture* texture, Mipmapped& bitmap) const {
  if (bitmap.smaller.empty() || !IsOpenGl()) return false;
  const auto setStorage = FindGlFunction<decltype(&glPixelStorei)>("glPixelStorei");
  const auto allocate = FindGlFunction<PFNGLTEXSTORAGE2DPROC>("glTexStorage2D");
  const auto write = FindGlFunction<decltype(&glTexSubImage2D)>("glTexSubImage2D");
  if (!setStorage || !allocate || !write) return false;
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;

  // All the levels in one piece of storage, in place of the first alone that SDL made room for.
  // Sent one by one into storage of their own, they would be copied together only when first
  // drawn, and a page read ahead would be held twice till then. The rows are packed: SDL leaves
  // its own row length behind.
  const int levels = static_cast<int>(bitmap.smaller.size()) + 1;
  allocate(GL_TEXTURE_2D, levels, GL_RGBA8, bitmap.full.GetWidth(), bitmap.full.GetHeight());
  if (!SampleLevels(levels - 1)) {
    SDL_GL_UnbindTexture(texture);
    return false;
  }
  setStorage(GL_UNPACK_ROW_LENGTH, 0);
  setStorage(GL_UNPACK_ALIGNMENT, kBytesPerPixel);
  const auto send = [&](int depth, Bitmap& level) {
    write(GL_TEXTURE_2D, depth, 0, 0, level.GetWidth(), level.GetHeight(), GL_RGBA,
          GL_UNSIGNED_BYTE, level.GetPixels());
    level = {};
  };
  send(0, bitmap.full);
  for (std::size_t depth = 0; depth < bitmap.smaller.size(); ++depth) {
    send(static_cast<int>(depth + 1), bitmap.smaller[depth]);
  }
  SDL_GL_UnbindTexture(texture);
  return true;
}

std::optional<Bitmap> Device::Capture(Size pixels, const std::function<void()>& draw) {
  if (pixels.IsEmpty() || !Open()) return std::nullopt;
  // Kept for the next capture: a software rasteriser would otherwise map, clear and unmap a new
  // one each time.
  if (!captureTarget_ || captureSize_ != pixels) {
    captureTarget_ = MakeTarget(pixels);
    captureSize_ = pixels;
  }
  SDL_Texture* target = captureTarget_.get();
  if (!target || SDL_SetRenderTarget(GetRenderer(), target) != 0) return std::nullopt;

  draw();
  Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  const bool read = SDL_RenderReadPixels(GetRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                         bitmap.GetPixels(), bitmap.GetPitch()) == 0;
  SDL_SetRenderTarget(GetRenderer(), nullptr);
  if (!read) return std::nullopt;
  return bitmap;
}

}  // namespace engine
