// Exact leading decimal digits of a double by integer arithmetic: 128-bit products for
// ordinary magnitudes, a fixed-size multi-limb integer for very small and very large ones.
#include "textio/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace kerbonix {
namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t ten_to_17 = 100'000'000'000'000'000;

constexpr std::array<u128, 23> powers_of_ten = [] {
  std::array<u128, 23> powers{};
  u128 power = 1;
  for (u128& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// The largest power of five that fits in 64 bits, and how it is applied in steps.
constexpr int five_step_exponent = 27;
constexpr std::uint64_t five_to_27 = 7'450'580'596'923'828'125;

constexpr std::uint64_t power_of_five(int exponent) {
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 5;
  return power;
}

// floor(log10(2^b)), exact for |b| <= 1100.
constexpr int floor_log10_pow2(int b) { return (b * 78913) >> 18; }

// An unsigned integer of up to 20 limbs of 64 bits, least significant limb first:
// enough for m * 5^325 (808 bits) and for m * 2^971 (1024 bits).
class WideUnsigned {
 public:
  // m * 2^shift.
  WideUnsigned(std::uint64_t m, int shift) {
    int index = shift / 64;
    int bits = shift % 64;
    limb_[index] = m << bits;
    if (bits != 0) limb_[index + 1] = m >> (64 - bits);
    size_ = index + 2;
  }

  void multiply(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      u128 product = static_cast<u128>(limb_[i]) * factor + carry;
      limb_[i] = static_cast<std::uint64_t>(product);
      carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0) limb_[size_++] = carry;
  }

  // Replaces the value by floor(value / divisor).
  void divide(std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      u128 current = (static_cast<u128>(remainder) << 64) | limb_[i];
      limb_[i] = static_cast<std::uint64_t>(current / divisor);
      remainder = static_cast<std::uint64_t>(current % divisor);
    }
    while (size_ > 1 && limb_[size_ - 1] == 0) --size_;
  }

  void multiply_by_power_of_five(int exponent) {
    for (; exponent >= five_step_exponent; exponent -= five_step_exponent) multiply(five_to_27);
    multiply(power_of_five(exponent));
  }

  void divide_by_power_of_five(int exponent) {
    for (; exponent >= five_step_exponent; exponent -= five_step_exponent) divide(five_to_27);
    divide(power_of_five(exponent));
  }

  // floor(value / 2^shift), for a quotient below 2^64.
  std::uint64_t shifted_right(int shift) const {
    int index = shift / 64;
    int bits = shift % 64;
    std::uint64_t low = limb_[index] >> bits;
    if (bits == 0) return low;
    return low | (limb_[index + 1] << (64 - bits));
  }

  std::uint64_t low_limb() const { return limb_[0]; }

 private:
  std::array<std::uint64_t, 20> limb_{};
  int size_ = 0;
};

// floor(m * 2^k * 10^scale), exact, for a scaled value in [10^16, 10^18). 128 bits
// hold m * 10^22 and m * 2^75; other magnitudes take the multi-limb integer.
std::uint64_t scaled_floor(std::uint64_t m, int k, int scale) {
  if (k < 0) {
    int shift = -k;
    if (scale <= 22) return static_cast<std::uint64_t>((m * powers_of_ten[scale]) >> shift);
    // m * 2^-shift * 10^scale = m * 5^scale / 2^(shift - scale), shift > scale here.
    WideUnsigned product(m, 0);
    product.multiply_by_power_of_five(scale);
    return product.shifted_right(shift - scale);
  }
  if (scale >= 0) return static_cast<std::uint64_t>((static_cast<u128>(m) << k) * powers_of_ten[scale]);
  int divisor_exponent = -scale;
  if (k <= 75) return static_cast<std::uint64_t>((static_cast<u128>(m) << k) / powers_of_ten[divisor_exponent]);
  // m * 2^k / 10^t = m * 2^(k - t) / 5^t, k > t here.
  WideUnsigned quotient(m, k - divisor_exponent);
  quotient.divide_by_power_of_five(divisor_exponent);
  return quotient.low_limb();
}

}  // namespace

DecimalDigits decimal_digits(double value) {
  DecimalDigits result;
  auto bits = std::bit_cast<std::uint64_t>(value);
  result.negative = (bits >> 63) != 0;
  int biased_exponent = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased_exponent == 0) return result;  // zero or subnormal

  // |value| = m * 2^k with 2^52 <= m < 2^53, so 2^b <= |value| < 2^(b+1).
  std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  int k = biased_exponent - 1075;
  int b = k + 52;
  // With q = floor(log10(2^b)), 10^q <= |value| < 10^(q+2), so the scaled value
  // floor(|value| * 10^(16 - q)) has 17 or 18 digits.
  int scale = 16 - floor_log10_pow2(b);
  std::uint64_t leading = scaled_floor(m, k, scale);
  if (leading >= ten_to_17) {
    leading /= 10;  // floor(floor(a) / 10) == floor(a / 10): still exact truncation
    --scale;
  }
  // Eight leading and nine trailing digits, each part in 32-bit arithmetic.
  auto high = static_cast<std::uint32_t>(leading / 1'000'000'000);
  auto low = static_cast<std::uint32_t>(leading % 1'000'000'000);
  for (int i = 16; i >= 8; --i, low /= 10) result.digit[i] = static_cast<unsigned char>(low % 10);
  for (int i = 7; i >= 0; --i, high /= 10) result.digit[i] = static_cast<unsigned char>(high % 10);
  result.exponent = 17 - scale;
  result.zero = false;
  return result;
}

DecimalDigits round_half_up(const DecimalDigits& digits, int significant) {
  if (digits.zero || significant >= 17) return digits;
  DecimalDigits zero;
  zero.negative = digits.negative;
  if (significant < 0) return zero;
  bool round_up = digits.digit[significant] >= 5;
  if (significant == 0 && !round_up) return zero;

  DecimalDigits rounded = digits;
  std::fill(rounded.digit.begin() + significant, rounded.digit.end(), 0);
  if (!round_up) return rounded;

  int position = significant - 1;
  while (position >= 0 && rounded.digit[position] == 9) rounded.digit[position--] = 0;
  if (position >= 0) {
    ++rounded.digit[position];
  } else {
    rounded.digit[0] = 1;
    ++rounded.exponent;
  }
  return rounded;
}

}  // namespace kerbonix
