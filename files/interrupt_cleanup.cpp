// The unfinished files are kept in fixed slots: the signal handler reads them without
// allocating and uses only unlink and _exit. A slot's path is complete before the slot
// is marked in use.
#include "files/interrupt_cleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace kerbonix::files {
namespace {

// SIGPIPE too: a reader of an output pipe that goes early ends the run as an interrupt does.
constexpr int interrupting_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

struct Slot {
  char path[4096];
  std::atomic<bool> used;
};

std::array<Slot, 16> slots;

extern "C" void remove_unfinished_and_exit(int signal_number) {
  for (Slot& slot : slots) {
    if (slot.used.load(std::memory_order_acquire)) unlink(slot.path);
  }
  _exit(128 + signal_number);
}

sigset_t interrupting_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : interrupting_signals) sigaddset(&set, signal_number);
  return set;
}

}  // namespace

void remove_unfinished_files_on_signals() {
  struct sigaction action {};
  action.sa_handler = remove_unfinished_and_exit;
  action.sa_mask = interrupting_set();
  for (int signal_number : interrupting_signals) sigaction(signal_number, &action, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
}

UnfinishedFile::UnfinishedFile(const std::string& path) {
  if (path.size() >= sizeof slots[0].path) return;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].used.load(std::memory_order_relaxed)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].used.store(true, std::memory_order_release);
    slot_ = static_cast<std::ptrdiff_t>(i);
    return;
  }
}

UnfinishedFile::~UnfinishedFile() {
  if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].used.store(false, std::memory_order_release);
}

SignalsHeldBack::SignalsHeldBack() {
  const sigset_t set = interrupting_set();
  pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

SignalsHeldBack::~SignalsHeldBack() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace kerbonix::files
