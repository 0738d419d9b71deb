// A disk that fills up: every database that this process opens writes through it, and while it is
// full each write fails as writes fail on a real full disk, so that a commit is refused after its
// statements have run.
#pragma once

namespace test {

class FullDisk {
 public:
  static void Fill();
  static void Free();
};

}  // namespace test
