// Kerbonix-bench-tables: writes the four orbital tables and a parameter file for
// the whole-process bench runs. The negative-time files hold the dates 0, -1, ...,
// -L thousand years; the positive-time files a few lines only, for completeness.
// Usage: Kerbonix-bench-tables <directory> <L>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr double two_pi = 6.283185307179586;
constexpr double degree = 3.141592653589793 / 180.0;

// A smooth, deterministic orbit k thousand years from the present (k >= 0 into the
// past): e between 0 and 0.06, obliquity between 22 and 24.5 degrees, and a
// precession angle that grows steadily and is never reduced to one turn.
struct Orbit {
  double eccentricity;
  double perihelion;
  double obliquity;
  double precession;
};

Orbit orbit_at(long k) {
  const double t = static_cast<double>(k);
  Orbit o;
  o.eccentricity = 0.03 + 0.029 * std::sin(two_pi * t / 100.0) * std::cos(two_pi * t / 413.0);
  o.perihelion = std::fmod(0.3 + 0.0051 * t, two_pi);
  o.obliquity = (23.25 + 1.25 * std::sin(two_pi * t / 41.0)) * degree;
  o.precession = 0.2443 * t + 0.01 * std::sin(two_pi * t / 23.0);
  return o;
}

bool write_pair(const std::string& directory, const char* elements, const char* precession, long last, int sign) {
  std::FILE* e = std::fopen((directory + "/" + elements).c_str(), "w");
  std::FILE* p = std::fopen((directory + "/" + precession).c_str(), "w");
  if (e == nullptr || p == nullptr) return false;
  for (long k = 0; k <= last; ++k) {
    const Orbit o = orbit_at(k);
    const double date = static_cast<double>(sign * k);
    std::fprintf(e, " %.17g %.17g %.17g %.17g %.17g\n", date, o.eccentricity * std::cos(o.perihelion),
                 o.eccentricity * std::sin(o.perihelion), o.eccentricity, o.perihelion);
    std::fprintf(p, " %.17g %.17g %.17g\n", date, o.obliquity, o.precession);
  }
  return std::fclose(e) == 0 && std::fclose(p) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: Kerbonix-bench-tables <directory> <lines-after-the-first>\n");
    return 2;
  }
  const std::string directory = argv[1];
  const long lines = std::strtol(argv[2], nullptr, 10);
  if (!write_pair(directory, "elements-neg.dat", "precession-neg.dat", lines, -1) ||
      !write_pair(directory, "elements-pos.dat", "precession-pos.dat", 10, 1)) {
    std::perror("Kerbonix-bench-tables");
    return 1;
  }
  return 0;
}
