#pragma once
// Runs a piece of the program in a real pseudo-terminal, the way a shell would: in its own
// process group in the foreground, with a minimal job-control shell above it that reports a
// stop and continues the job. The test side reads everything written to the terminal.

#include <termios.h>

#include <functional>
#include <string>
#include <string_view>

namespace tk::testing_support {

class PtyDriver {
 public:
  PtyDriver(int master, int slave, std::string& output)
      : master_(master), slave_(slave), output_(output) {}
  // Reads the terminal until text appears after position `from` of the output; false after
  // timeout_ms (a safety net against hangs, not a measurement).
  bool wait_for(std::string_view text, std::size_t from = 0, int timeout_ms = 5000);
  void send(std::string_view bytes);
  void resize(int rows, int cols);
  const std::string& output() const { return output_; }
  // Reads whatever is there now.
  void pump(int timeout_ms);

 private:
  int master_;
  int slave_;
  std::string& output_;
};

struct PtyRun {
  std::string output;
  // The job's end: its exit code, or 128 + the signal that killed it; -1 if it hung.
  int status = -1;
  termios before{};  // line settings before the job ran
  termios after{};   // and after it ended
};

// The marker the shell writes when the job stops, telling whether the line settings were
// back to normal (canonical input and echo) at that moment.
inline constexpr std::string_view kStoppedCooked = "[stopped:cooked]";
inline constexpr std::string_view kStoppedRaw = "[stopped:raw]";

// Who starts the job: the job-control shell above, or nobody, as a terminal that runs the
// program as its own command does (xterm -e, a tmux pane's command): the job leads the
// terminal's session, its process group is orphaned and the kernel discards a stop signal
// whose action is the default.
enum class Starter { Shell, Terminal };

// job runs in the child and should end the process itself (returning exits with 0).
PtyRun run_in_pty(int rows, int cols, const std::function<void()>& job,
                  const std::function<void(PtyDriver&)>& drive = {},
                  Starter starter = Starter::Shell);

}  // namespace tk::testing_support
