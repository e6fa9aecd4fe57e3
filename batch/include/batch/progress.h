// A progress bar on standard error for runs that last more than about a second, shown
// only when standard error is a terminal and cleared at the end.
#pragma once

#include <chrono>
#include <cstdint>

namespace kerbonix::batch {

class Progress {
 public:
  // enabled: whether the bar may be shown at all (standard error is a terminal).
  Progress(std::uint64_t total_points, bool enabled);

  void advance(std::uint64_t points);
  // Clears the bar, if it was shown.
  void finish();

 private:
  void draw();

  using Clock = std::chrono::steady_clock;
  std::uint64_t total_;
  std::uint64_t done_ = 0;
  bool enabled_;
  bool shown_ = false;
  Clock::time_point started_ = Clock::now();
  Clock::time_point drawn_{};
};

}  // namespace kerbonix::batch
