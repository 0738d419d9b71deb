/*
 * Starts the server program with its output on a pipe and waits for the one line in which it names
 * its address and port. Both ports are asked for as 0, so that line is the only source of the real
 * ones. Later calls look at the child from outside, through its process id and its data folder.
 */
#include "support/server/ServerProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "protocol/PulibcFunc.h"
#include "support/Folders.h"
#include "support/Megabytes.h"

namespace test {
namespace {

// Reads byte by byte up to the newline. If the child exits first, the pipe ends and the line comes
// back short or empty, which the constructor then rejects.
std::string ReadLine(int file) {
  std::string line;
  for (char byte; read(file, &byte, 1) == 1 && byte != '\n';) line += byte;
  return line;
}

}  // namespace

ServerProcess::ServerProcess(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {
  const std::string program = ProgramFolder() / "twincrowns-server";
  const char* arguments[] = {program.c_str(), "--web-port=0",      "--game-port=0",
                             "--data",        dataFolder_.c_str(), nullptr};
  int output[2];
  // Close-on-exec keeps both ends out of the child; only the copy made as its standard output
  // survives.
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held the writing end, a child that died would never end the pipe, and
  // ReadLine would wait forever.
  close(output[1]);
  const std::string line = ReadLine(output[0]);
  close(output[0]);

  std::smatch match;
  if (!std::regex_match(line, match, std::regex(R"(serving (\S+) with games on port (\d+))"))) {
    // The destructor does not run when the constructor throws, so the child must be ended here.
    Kill();
    throw std::runtime_error("the server did not start: " + line);
  }
  webUrl_ = match[1];
  gamePort_ = std::stoi(match[2]);
}

void ServerProcess::Kill() {
  // Signalling process 0 would hit the whole process group, the test included.
  if (pid_ == 0) return;
  kill(pid_, SIGKILL);
  // Waiting reaps the child, and the zeroed id makes a second call, such as the destructor's, do
  // nothing.
  waitpid(std::exchange(pid_, 0), nullptr, 0);
}

std::string ServerProcess::SignKey() const {
  return protocol::ReadSignKey(dataFolder_ / "sign.key").value();
}

double ServerProcess::PeakMegabytes() const {
  return StatusMegabytes("VmHWM", std::to_string(pid_));
}

double ServerProcess::CpuSeconds() const {
  std::ifstream stat(fmt::format("/proc/{}/stat", pid_));
  // The name may itself hold spaces and parentheses, so the fields are counted from the last
  // closing one.
  const std::string text(std::istreambuf_iterator<char>(stat), {});
  // The fields after the name in parentheses, from the third on; times are the 14th and 15th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::vector<std::string> values(std::istream_iterator<std::string>(fields), {});
  // The first value is the 3rd field, so the 14th is at 14 - 3 = 11 and the 15th at 12.
  constexpr std::size_t kUserTime = 11;
  const double ticks = std::stod(values.at(kUserTime)) + std::stod(values.at(kUserTime + 1));
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void ServerProcess::LimitFiles(int count) {
  // With the hard limit lowered too, an unprivileged server cannot raise its own again. Files
  // already open stay open.
  const rlimit limit{.rlim_cur = static_cast<rlim_t>(count),
                     .rlim_max = static_cast<rlim_t>(count)};
  if (prlimit(pid_, RLIMIT_NOFILE, &limit, nullptr) != 0) {
    throw std::runtime_error("cannot limit the server's files");
  }
}

}  // namespace test
