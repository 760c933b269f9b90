#pragma once
// One run of the program under test: started with its error output in a log
// file of its own, watched for its end and for sanitizer reports.

#include <sys/types.h>

#include <optional>
#include <string>

namespace monkey {

class ProgramRun {
 public:
  ProgramRun(const std::string& program, const std::string& logPath);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  bool Running();
  // How it ended: "" for a clean exit with status 0, else a description.
  // Only meaningful once Running() is false.
  const std::string& Ending() const { return ending_; }
  // The first sanitizer or invariant report in the program's error output so
  // far, or nothing.
  std::optional<std::string> Report();
  // Ends the program: SIGTERM, then SIGKILL after a while.
  void Stop();
  // Where the program's threads are, from the debugger, when there is one.
  std::string Stacks() const;
  // The last lines of the program's error output.
  std::string LogTail(int lines) const;
  const std::string& LogPath() const { return logPath_; }

 private:
  void Reap(int status);

  std::string logPath_;
  pid_t pid_ = -1;
  std::string ending_;
  long scanned_ = 0;
};

}  // namespace monkey
