/*
 * Forks a child whose stdout and stderr share one log file, then follows it two ways: waitpid
 * tells of its end, the log of its reports. pid_ is above zero only until the child is reaped, and
 * the methods that signal or wait test it first. Running() does the reaping through Reap(), so the
 * ending text stays empty until a call to it sees the exit.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <thread>

namespace monkey {
namespace {

// What the sanitizers and a failed check of the game write before they stop
// the program.
const char* const kReportMarks[] = {
    "ERROR: AddressSanitizer",    "ERROR: LeakSanitizer", "runtime error:",
    "UndefinedBehaviorSanitizer", "Assertion `",          "terminate called",
};

}  // namespace

ProgramRun::ProgramRun(const std::string& program, const std::string& logPath) : logPath_(logPath) {
  pid_ = fork();
  if (pid_ == 0) {
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      close(log);
    }
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    // _exit keeps the child from running the parent's exit handlers or flushing its copied
    // buffers; Ending() then gives "exit status 127".
    _exit(127);
  }
}

ProgramRun::~ProgramRun() {
  if (pid_ > 0) Stop();
}

bool ProgramRun::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  Reap(status);
  return false;
}

void ProgramRun::Reap(int status) {
  // A reaped pid can be reused by the system, so it must not be signalled again.
  pid_ = -1;
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) != 0) ending_ = "exit status " + std::to_string(WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    ending_ = std::string("killed by signal ") + strsignal(WTERMSIG(status));
  }
}

std::optional<std::string> ProgramRun::Report() {
  std::ifstream log(logPath_);
  log.seekg(scanned_);
  std::string line;
  long position = scanned_;
  while (std::getline(log, line)) {
    if (log.eof()) break;  // a line still being written: read it whole next time
    // The 1 is for the newline getline drops: a 9-character line advances the offset by 10.
    position += static_cast<long>(line.size()) + 1;
    for (const char* mark : kReportMarks)
      if (line.find(mark) != std::string::npos) return line;
  }
  // Skipped when a mark is found, so later calls return that same line again.
  scanned_ = position;
  return std::nullopt;
}

void ProgramRun::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Polls for about 5 seconds; once Running() reaps the child, pid_ is -1 and SIGKILL is skipped.
  for (int i = 0; i < 100 && Running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
}

std::string ProgramRun::Stacks() const {
  if (pid_ <= 0) return {};
  const std::string command =
      "gdb -p " + std::to_string(pid_) +
      " -batch -ex 'thread apply all bt 30' 2>/dev/null | grep '^#\\|^Thread'";
  std::string text;
  if (FILE* out = popen(command.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, out) != nullptr) text += std::string("  ") + line;
    pclose(out);
  }
  return text.empty() ? "  (no debugger)\n" : text;
}

std::string ProgramRun::LogTail(int lines) const {
  std::ifstream log(logPath_);
  std::deque<std::string> last;
  std::string line;
  while (std::getline(log, line)) {
    last.push_back(line);
    // With lines at 3, the fourth push drops the first line.
    if (static_cast<int>(last.size()) > lines) last.pop_front();
  }
  std::ostringstream text;
  for (const std::string& l : last) text << "  | " << l << '\n';
  return text.str();
}

}  // namespace monkey
