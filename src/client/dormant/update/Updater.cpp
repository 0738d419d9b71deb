/*
 * Drives an update as a chain of callbacks, with one request following another. Start finds the
 * list to compare with and fetches the new list and its signature; OnList checks and stages them,
 * and PlanDownloads sorts the files into those to fetch and those already staged. DownloadNext and
 * OnFile then take turns until the queue is empty, and Install renames the staged files into
 * place. Each attempt ends in upToDate, installed or Fail, unless it is abandoned. The queue and
 * the byte counts are only added to by planning, so an Updater serves one Start.
 */
#include "client/dormant/update/Updater.h"

#include "client/app/Services.h"
#include "client/net/HttpClient.h"
#include "engine/files/Package.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

using namespace Launcher;

constexpr double kTimeoutSeconds = 30;
constexpr int kHttpOk = 200;

Path SignatureOf(Path list) { return list += kSignaturePostfix; }

bool Move(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return !error;
}

}  // namespace

Updater::Updater(Listener listener)
    : listener_(std::move(listener)), folder_(writablePath() / kUpdateFolder) {}

void Updater::Start() {
  auto current = doFile(folder_ / fListName);
  // Without a signed list in the update folder, as on a first run, the list in the package is the
  // base.
  if (!current) current = doFile(Director::Get().GetPackage().PathOf(fListName));
  if (!current || !mkDir(folder_)) return Fail(UpdateRetType::OTHER_ERROR);
  current_ = std::move(*current);

  Fetch(RequestType::FLIST, fListName, [this](const std::string& text) {
    // The text is copied into the second callback, because the signature arrives only after this
    // one has returned.
    Fetch(RequestType::FLIST, SignatureOf(fListName),
          [this, text](const std::string& signature) { OnList(text, signature); });
  });
}

void Updater::Fetch(RequestType kind, const std::string& name,
                    std::function<void(const std::string&)> then) {
  HttpRequest request{.url = server() + name,
                      .timeout = kTimeoutSeconds,
                      .maxBytes = kind == RequestType::RES ? kUpdateFileBytes : kFileListBytes};
  // Lists report no progress: totalBytes_ is still 0 then, and ShowProgress would make that 100%.
  if (kind == RequestType::RES)
    request.onProgress = [this](std::size_t bytes) { ShowProgress(bytes); };
  request_ = HttpClient::GetInstance().Send(
      request, [this, then = std::move(then)](const HttpAnswer& answer) {
        if (answer.status != kHttpOk) return Fail(UpdateRetType::NETWORK_ERROR);
        then(answer.body);
      });
}

void Updater::OnList(const std::string& text, const std::string& signature) {
  // The signature covers the raw text, so it is checked before anything is parsed or written.
  if (!IsSigned(text, signature)) return Fail(UpdateRetType::MD5_ERROR);
  auto list = FileList::Parse(text);
  if (!list) return Fail(UpdateRetType::OTHER_ERROR);
  if (list->version == current_.version) return listener_.upToDate();
  next_ = std::move(*list);

  const auto makeFolder = [this](const std::string& name) { return mkDir(folder_ / name); };
  if (!writefile(Staged(fListName), text) ||
      !writefile(SignatureOf(Staged(fListName)), signature) ||
      !std::ranges::all_of(next_.dirPaths, makeFolder)) {
    return Fail(UpdateRetType::OTHER_ERROR);
  }
  PlanDownloads();
  DownloadNext();
}

void Updater::PlanDownloads() {
  for (const FileList::File& file : next_.fileInfoList) {
    const FileList::File* known = current_.Find(file.name);
    // Equal codes mean the content has not changed, so the file is neither fetched nor staged.
    if (known && known->code == file.code) continue;

    // The digest decides, so a staged copy that is damaged or from another release is fetched
    // again.
    if (known && checkFileWithMd5(Staged(file.name), file.code)) {
      staged_.push_back(file.name);  // by an earlier attempt
    } else {
      downloads_.push_back(file);
      totalBytes_ += file.size;
    }
  }
}

void Updater::DownloadNext() {
  ShowProgress(0);
  if (!downloads_.empty()) {
    Fetch(RequestType::RES, downloads_.front().name,
          [this](const std::string& data) { OnFile(data); });
  } else if (Install()) {
    listener_.installed();
  } else {
    Fail(UpdateRetType::OTHER_ERROR);
  }
}

void Updater::OnFile(const std::string& data) {
  // A copy, because pop_front destroys the element while its name and size are still needed.
  const FileList::File file = downloads_.front();
  if (!checkFileDataWithMd5(data, file.code)) return Fail(UpdateRetType::MD5_ERROR);
  if (!writefile(Staged(file.name), data)) return Fail(UpdateRetType::OTHER_ERROR);

  downloads_.pop_front();
  staged_.push_back(file.name);
  finishedBytes_ += file.size;
  DownloadNext();
}

void Updater::ShowProgress(std::uint64_t currentBytes) const {
  const double done = static_cast<double>(finishedBytes_ + currentBytes);
  // With 300 of 1000 bytes finished and 200 of the current file received, this gives 50. The total
  // comes from the sizes in the list, which may differ from what arrives, hence the upper limit; a
  // total of 0 must not be divided by.
  listener_.progress(totalBytes_ == 0 ? 100 : std::min(100.0, done * 100 / totalBytes_));
}

bool Updater::Install() {
  for (const std::string& name : staged_) {
    if (!Move(Staged(name), folder_ / name)) return false;
  }
  // Files that the new release dropped are removed only after every staged file has been moved.
  for (const FileList::File& file : current_.fileInfoList) {
    if (!next_.Find(file.name)) removePath(folder_ / file.name);
  }
  // The list goes last: a broken install must not count as current.
  const Path list = folder_ / fListName;
  // If the process stopped between the two moves, an old list would lie beside the new signature;
  // doFile refuses such a pair, and Start falls back on the packaged list.
  return Move(SignatureOf(Staged(fListName)), SignatureOf(list)) && Move(Staged(fListName), list);
}

void Updater::Fail(UpdateRetType code) {
  // The next attempt compares against the packaged list.
  removePath(folder_ / fListName);
  listener_.failed(code);
}

Path Updater::Staged(const std::string& name) const { return folder_ / (name + updateFilePostfix); }

}  // namespace client
