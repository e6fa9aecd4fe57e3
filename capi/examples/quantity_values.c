/* A quantity of Kerbonix-batch over the grid of its axes at one date, from the berger1978
 * series installed with the library:
 *
 *     quantity_values QUANTITY DATE_KYR FIRST,... SECOND,... [SETTING...]
 *
 * ("-" for an axis the quantity lacks; its settings in its order, NaN for a default)
 * prints one line per point, the first axis outermost: the fields, each in C's exact
 * hexadecimal form (%a). */
#include <kerbonix/kerbonix.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The numbers of a comma-separated list; none for "-". */
static size_t parse_list(char* text, double* values, size_t most) {
  size_t n = 0;
  char* item;
  if (strcmp(text, "-") == 0) return 0;
  for (item = strtok(text, ","); item != NULL && n < most; item = strtok(NULL, ",")) values[n++] = strtod(item, NULL);
  return n;
}

int main(int argc, char** argv) {
  enum { most = 64 };
  double first[most], second[most], settings[8], *values;
  size_t n_first, n_second, n_settings = 0, fields = 0, i, j, f;
  kerbonix_source* series = NULL;
  int status;
  if (argc < 5) {
    fprintf(stderr, "usage: quantity_values QUANTITY DATE_KYR FIRST,... SECOND,... [SETTING...]\n");
    return 2;
  }
  n_first = parse_list(argv[3], first, most);
  n_second = parse_list(argv[4], second, most);
  while (n_settings < 8 && (int)n_settings + 5 < argc) {
    settings[n_settings] = strtod(argv[5 + n_settings], NULL);
    ++n_settings;
  }
  if (n_first == 0) n_first = 1;
  if (n_second == 0) n_second = 1;
  if (kerbonix_quantity_shape(argv[1], NULL, NULL, &fields) != KERBONIX_OK ||
      kerbonix_series_source(NULL, NULL, &series) != KERBONIX_OK) {
    fprintf(stderr, "quantity_values: %s\n", kerbonix_last_error());
    return 1;
  }
  values = malloc(fields * n_first * n_second * sizeof(double));
  if (values == NULL) return 1;
  status = kerbonix_quantity_grid(series, argv[1], strtod(argv[2], NULL), n_first, first, n_second, second,
                                  n_settings > 0 ? settings : NULL, 0.0, values);
  if (status != KERBONIX_OK) {
    fprintf(stderr, "quantity_values: %s\n", kerbonix_last_error());
  } else {
    for (i = 0; i < n_first; ++i) {
      for (j = 0; j < n_second; ++j) {
        for (f = 0; f < fields; ++f) printf(f + 1 < fields ? "%a " : "%a\n", values[(f * n_first + i) * n_second + j]);
      }
    }
  }
  free(values);
  kerbonix_free_source(series);
  return status == KERBONIX_OK ? 0 : 1;
}
