/*
 * Turns SIGINT, SIGTERM and SIGHUP into a ProgramInterrupted exception: the handler just stores
 * the number, and ordinary code throws once it polls.
 */
#include "textio/interruption.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace kerbonix {

namespace {

volatile std::sig_atomic_t received_signal = 0;

void note_signal(int number) { received_signal = number; }

}  // namespace

void install_interruption_handlers() {
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read or write returns with EINTR
  for (int number : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(number, &action, nullptr);
}

int pending_interruption() { return received_signal; }

// Nothing resets the stored number, so after a signal every later call throws again.
void end_if_interrupted() {
  if (const int number = received_signal; number != 0) throw ProgramInterrupted{number};
}

}  // namespace kerbonix
