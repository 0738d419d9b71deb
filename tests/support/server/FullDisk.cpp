/*
 * Puts a thin layer between SQLite and the system's file layer, and registers it as the default
 * during static initialization. Open wraps each file, after which the method table passes its
 * calls on to the real one. Only Write looks at the shared flag, so reads, locks and syncs go on
 * working while the disk is full.
 */
#include "support/server/FullDisk.h"

#include <sqlite3.h>

#include <atomic>

namespace test {
namespace {

// Atomic, as SQLite may write on another thread than the one that fills the disk.
std::atomic<bool> full = false;

// Our file, followed in memory by the file of the system's own layer.
struct Wrapped {
  // Must stay first: SQLite hands back a pointer to this member, which Real casts to the whole
  // struct.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_vfs* System() {
  // Looked up once, before our layer becomes the default. A later lookup would find our own layer,
  // and Open would call itself without end.
  static sqlite3_vfs* const system = [] {
    sqlite3_initialize();
    return sqlite3_vfs_find(nullptr);
  }();
  return system;
}

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<Wrapped*>(file)->real; }

// Each instance has the exact signature of one slot in the method table, which is why the table
// spells out the argument types.
template <auto Method, typename... Args>
int Forward(sqlite3_file* file, Args... args) {
  sqlite3_file* real = Real(file);
  return (real->pMethods->*Method)(real, args...);
}

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
  // Refused before the real file is touched, so what it held stays as it was.
  if (full) return SQLITE_FULL;
  return Forward<&sqlite3_io_methods::xWrite>(file, data, size, offset);
}

int Close(sqlite3_file* file) {
  const int result = Forward<&sqlite3_io_methods::xClose>(file);
  file->pMethods = nullptr;
  return result;
}

const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = Write,
    .xTruncate = Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = Forward<&sqlite3_io_methods::xSync, int>,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier =
        [](sqlite3_file* file) {
          // Written out because this method returns nothing, while Forward returns an int.
          sqlite3_file* real = Real(file);
          real->pMethods->xShmBarrier(real);
        },
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapped = reinterpret_cast<Wrapped*>(file);
  // The real file lies directly behind the wrapper, in the same block that SQLite allocated;
  // szOsFile in MakeLayer makes room for it.
  wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
  const int result = System()->xOpen(System(), name, wrapped->real, flags, outFlags);
  // SQLite closes a file even after a failed open if its methods are set, so they are set only
  // when the real file has some to forward to.
  file->pMethods = wrapped->real->pMethods ? &kMethods : nullptr;
  return result;
}

// The system's layer does all but open files.
sqlite3_vfs MakeLayer() {
  sqlite3_vfs layer = *System();
  layer.zName = "full-disk";
  layer.szOsFile = static_cast<int>(sizeof(Wrapped)) + System()->szOsFile;
  layer.pAppData = System();
  layer.xOpen = Open;
  return layer;
}

// Made the default before any test opens a database.
const bool registered = [] {
  // Static because SQLite keeps the pointer and does not copy the struct.
  static sqlite3_vfs layer = MakeLayer();
  return sqlite3_vfs_register(&layer, /*makeDflt=*/1) == SQLITE_OK;
}();

}  // namespace

void FullDisk::Fill() { full = registered; }
void FullDisk::Free() { full = false; }

}  // namespace test
