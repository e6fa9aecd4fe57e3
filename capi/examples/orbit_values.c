/* The orbit at each date of the command line, from the tables of a parameter file:
 *
 *     orbit_values PARAMETER_FILE DATE_KYR...
 *
 * prints one line per date: eccentricity, obliquity, longitude of perihelion, climatic
 * and general precession, each in C's exact hexadecimal form (%a). */
#include <kerbonix/kerbonix.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  kerbonix_source* tables = NULL;
  size_t n, i;
  double* values;
  int status;
  if (argc < 3) {
    fprintf(stderr, "usage: orbit_values PARAMETER_FILE DATE_KYR...\n");
    return 2;
  }
  if (kerbonix_table_source(argv[1], 0, &tables) != KERBONIX_OK) {
    fprintf(stderr, "orbit_values: %s\n", kerbonix_last_error());
    return 1;
  }
  n = (size_t)(argc - 2);
  values = malloc(6 * n * sizeof(double));
  if (values == NULL) return 1;
  for (i = 0; i < n; ++i) values[i] = strtod(argv[i + 2], NULL);
  status =
      kerbonix_orbit(tables, n, values, values + n, values + 2 * n, values + 3 * n, values + 4 * n, values + 5 * n);
  if (status != KERBONIX_OK) {
    fprintf(stderr, "orbit_values: %s\n", kerbonix_last_error());
  } else {
    for (i = 0; i < n; ++i) {
      printf("%a %a %a %a %a\n", values[n + i], values[2 * n + i], values[3 * n + i], values[4 * n + i],
             values[5 * n + i]);
    }
  }
  free(values);
  kerbonix_free_source(tables);
  return status == KERBONIX_OK ? 0 : 1;
}
