// A progress bar on a terminal for runs that last more than about a second, cleared at
// the end.
#pragma once

#include <chrono>
#include <cstdint>

namespace kerbonix::batch {

class Progress {
 public:
  // The bar is drawn on the terminal of that descriptor; with no_terminal, never.
  Progress(std::uint64_t total_points, int terminal_descriptor);
  static constexpr int no_terminal = -1;

  void advance(std::uint64_t points);
  // Clears the bar, if it was shown.
  void finish();

 private:
  void draw();

  using Clock = std::chrono::steady_clock;
  std::uint64_t total_;
  std::uint64_t done_ = 0;
  int terminal_;
  bool shown_ = false;
  Clock::time_point started_ = Clock::now();
  Clock::time_point drawn_{};
};

}  // namespace kerbonix::batch
