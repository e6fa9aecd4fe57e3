/* A quantity of Kerbonix-batch over the grid of its axes at one date, from the berger1978
 * series installed with the library:
 *
 *     quantity_values QUANTITY DATE_KYR LIST... [SETTING...]
 *
 * one comma-separated LIST for each axis of the quantity (instants of UTC as
 * YYYY-MM-DDThh:mm:ssZ), then its settings in its order (nan, or left off the end, for a
 * default: the tolerance of a quantity of a year comes last); prints one line per point,
 * the first axis outermost: the fields, each in C's exact hexadecimal form (%a). */
#include <kerbonix/kerbonix.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { most = 64 };

/* The numbers of a comma-separated list, each a decimal number or an instant of UTC. */
static int parse_list(char* text, double* values, size_t* n) {
  char* item;
  char* end;
  *n = 0;
  for (item = strtok(text, ","); item != NULL && *n < most; item = strtok(NULL, ",")) {
    values[*n] = strtod(item, &end);
    if (*end != '\0' && kerbonix_utc_seconds(item, &values[*n]) != KERBONIX_OK) return 0;
    ++*n;
  }
  return 1;
}

int main(int argc, char** argv) {
  double lists[3][most], settings[8], *values;
  const double* axes[3] = {lists[0], lists[1], lists[2]};
  size_t counts[3], n_axes = 0, n_settings = 0, given = 0, fields = 0, points = 1, a, k, f;
  kerbonix_source* series = NULL;
  int status;
  if (argc < 3) {
    fprintf(stderr, "usage: quantity_values QUANTITY DATE_KYR LIST... [SETTING...]\n");
    return 2;
  }
  if (kerbonix_quantity_shape(argv[1], &n_axes, &n_settings, &fields) != KERBONIX_OK) {
    fprintf(stderr, "quantity_values: %s\n", kerbonix_last_error());
    return 1;
  }
  if ((size_t)argc < 3 + n_axes || n_axes > 3 || (size_t)argc > 3 + n_axes + n_settings || n_settings > 8) {
    fprintf(stderr, "quantity_values: %s takes %u lists and up to %u settings\n", argv[1], (unsigned)n_axes,
            (unsigned)n_settings);
    return 2;
  }
  for (a = 0; a < n_axes; ++a) {
    if (!parse_list(argv[3 + a], lists[a], &counts[a])) {
      fprintf(stderr, "quantity_values: %s\n", kerbonix_last_error());
      return 1;
    }
    points *= counts[a];
  }
  /* The settings array holds as many values as the quantity has settings. */
  for (k = 0; k < n_settings; ++k) settings[k] = NAN;
  for (k = 3 + n_axes; k < (size_t)argc; ++k) settings[given++] = strtod(argv[k], NULL);
  if (kerbonix_series_source(NULL, NULL, &series) != KERBONIX_OK) {
    fprintf(stderr, "quantity_values: %s\n", kerbonix_last_error());
    return 1;
  }
  values = malloc(fields * points * sizeof(double));
  if (values == NULL) return 1;
  status = kerbonix_quantity_grid(series, argv[1], strtod(argv[2], NULL), counts, axes, given > 0 ? settings : NULL,
                                  0.0, values);
  if (status != KERBONIX_OK) {
    fprintf(stderr, "quantity_values: %s\n", kerbonix_last_error());
  } else {
    for (k = 0; k < points; ++k) {
      for (f = 0; f < fields; ++f) printf(f + 1 < fields ? "%a " : "%a\n", values[f * points + k]);
    }
  }
  free(values);
  kerbonix_free_source(series);
  return status == KERBONIX_OK ? 0 : 1;
}
