// The end of a program on SIGINT, SIGTERM or SIGHUP. The handler only notes the signal;
// a read or write that it interrupts is not taken up again, and the statements end the
// program at their next safe point: after a complete record, or at once from a wait for input.
#pragma once

namespace kerbonix {

// Thrown at the safe point after one of the signals. Main closes every file unit, so
// that their complete records are written, and ends with status().
struct ProgramInterrupted {
  int signal_number;
  int status() const { return 128 + signal_number; }
};

// Installs the handlers, without restarting the calls they interrupt, so that a read
// waiting for input returns at the signal.
void install_interruption_handlers();

// The signal that came, or 0.
int pending_interruption();

// Throws ProgramInterrupted when one of the signals has come.
void end_if_interrupted();

// Waits until the stream fd has something to read (input, its end or an error), so that
// the read after it does not wait; throws ProgramInterrupted when one of the signals comes
// before or during the wait. A look at the signal and then a read would miss one that came
// between the two, and wait on.
void wait_for_input(int fd);

}  // namespace kerbonix
