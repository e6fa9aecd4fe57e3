#include "textio/interruption.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <csignal>

namespace kerbonix {

namespace {

volatile std::sig_atomic_t received_signal = 0;

constexpr int interrupting_signals[] = {SIGINT, SIGTERM, SIGHUP};

void note_signal(int number) { received_signal = number; }

}  // namespace

void install_interruption_handlers() {
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read or write returns with EINTR
  for (int number : interrupting_signals) ::sigaction(number, &action, nullptr);
}

void wait_for_input(int fd) {
  sigset_t interrupting;
  sigemptyset(&interrupting);
  for (int number : interrupting_signals) sigaddset(&interrupting, number);
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &interrupting, &previous);
  // Held back from here, a signal that comes after the look at received_signal is taken
  // when ppoll lets it through, and ends the wait.
  pollfd input{fd, POLLIN, 0};
  while (received_signal == 0 && ::ppoll(&input, 1, nullptr, &previous) < 0 && errno == EINTR) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  end_if_interrupted();
}

int pending_interruption() { return received_signal; }

// Nothing resets the stored number, so after a signal every later call throws again.
void end_if_interrupted() {
  if (const int number = received_signal; number != 0) throw ProgramInterrupted{number};
}

}  // namespace kerbonix
