// Adaptive Gauss-Kronrod integration: the 15-point Kronrod rule with its embedded
// 7-point Gauss rule, the interval of largest error halved until the estimated error
// meets a relative tolerance. Any callable serves as integrand; all state is in the call.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace kerbonix {

struct Quadrature {
  double value = 0.0;
  double error = 0.0;  // the sum of |Kronrod - Gauss| over the final intervals
  bool converged = false;
};

namespace gauss_kronrod_detail {

// Nodes of the Kronrod rule on [-1, 1], from the outermost in; the odd ones (1, 3, 5, 7)
// are the nodes of the Gauss rule.
inline constexpr double nodes[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                    0.207784955007898467600689403773245, 0.0};
inline constexpr double kronrod_weights[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                                              0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                                              0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                                              0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
inline constexpr double gauss_weights[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                            0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Piece {
  double a;
  double b;
  double value;
  double error;
};

template <class Integrand>
Piece rule(Integrand& f, double a, double b) {
  const double centre = 0.5 * (a + b);
  const double half = 0.5 * (b - a);
  const double f_centre = f(centre);
  double kronrod = kronrod_weights[7] * f_centre;
  double gauss = gauss_weights[3] * f_centre;
  for (int i = 0; i < 7; ++i) {
    const double dx = half * nodes[i];
    const double pair = f(centre - dx) + f(centre + dx);
    kronrod += kronrod_weights[i] * pair;
    if (i % 2 == 1) gauss += gauss_weights[i / 2] * pair;
  }
  return {a, b, kronrod * half, std::fabs((kronrod - gauss) * half)};
}

}  // namespace gauss_kronrod_detail

// The integral of f from a to b, to an estimated error of at most
// relative_tolerance |value|, in at most max_pieces intervals; otherwise not converged.
template <class Integrand>
Quadrature integrate_gauss_kronrod(Integrand&& f, double a, double b, double relative_tolerance,
                                   int max_pieces = 2000) {
  using gauss_kronrod_detail::Piece;
  std::vector<Piece> pieces{gauss_kronrod_detail::rule(f, a, b)};
  Quadrature result;
  while (true) {
    result.value = 0.0;
    result.error = 0.0;
    for (const Piece& p : pieces) {
      result.value += p.value;
      result.error += p.error;
    }
    if (result.error <= relative_tolerance * std::fabs(result.value)) {
      result.converged = true;
      return result;
    }
    if (std::isnan(result.error) || static_cast<int>(pieces.size()) >= max_pieces) return result;
    const auto by_error = [](const Piece& x, const Piece& y) { return x.error < y.error; };
    const auto worst = std::max_element(pieces.begin(), pieces.end(), by_error);
    const double a_worst = worst->a;
    const double b_worst = worst->b;
    const double middle = 0.5 * (a_worst + b_worst);
    if (!(a_worst < middle && middle < b_worst) && !(b_worst < middle && middle < a_worst)) return result;
    *worst = gauss_kronrod_detail::rule(f, a_worst, middle);
    pieces.push_back(gauss_kronrod_detail::rule(f, middle, b_worst));
  }
}

}  // namespace kerbonix
