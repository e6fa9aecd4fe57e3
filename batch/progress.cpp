/*
 * Draws a progress bar on one terminal line while points are written, and clears it at the end.
 * Each advance adds to the count, but drawing waits for the first second and then at least 100 ms
 * between redraws. finish erases the line only if a bar was drawn.
 */
#include "batch/progress.h"

#include <unistd.h>

#include <cstdio>

namespace kerbonix::batch {

namespace {

constexpr auto first_shown_after = std::chrono::seconds(1);
constexpr auto redrawn_after = std::chrono::milliseconds(100);
constexpr int bar_width = 40;

void write_text(int descriptor, const char* text, int size) {
  // A failed or short write is ignored, so the bar cannot stop a run.
  if (size > 0) (void)!::write(descriptor, text, static_cast<std::size_t>(size));
}

}  // namespace

Progress::Progress(std::uint64_t total_points, int terminal_descriptor)
    : total_(total_points), terminal_(terminal_descriptor) {}

void Progress::advance(std::uint64_t points) {
  done_ += points;
  if (terminal_ == no_terminal || total_ == 0) return;
  const auto now = Clock::now();
  if (now - started_ < first_shown_after || now - drawn_ < redrawn_after) return;
  drawn_ = now;
  draw();
}

void Progress::draw() {
  // Rounded down: 50 of 200 points fill 40 * 50 / 200 = 10 cells.
  const int filled = static_cast<int>(bar_width * done_ / total_);
  char line[bar_width + 64];
  int size = std::snprintf(line, sizeof line, "\rKerbonix-batch [");
  for (int i = 0; i < bar_width; ++i) line[size++] = i < filled ? '#' : '-';
  size += std::snprintf(line + size, sizeof line - size, "] %3d%%", static_cast<int>(100 * done_ / total_));
  write_text(terminal_, line, size);
  shown_ = true;
}

void Progress::finish() {
  if (!shown_) return;
  const char clear[] = "\r\033[K";
  write_text(terminal_, clear, sizeof clear - 1);
  shown_ = false;
}

}  // namespace kerbonix::batch
