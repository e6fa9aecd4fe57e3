/* The public header, compiled alone as C99. */
#include "kerbonix/kerbonix.h"
