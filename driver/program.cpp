#include "driver/program.h"

#include "driver/menu.h"
#include "driver/start_up.h"

namespace kerbonix {

void run_program() {
  start_up();
  show_banner();
  run_menu();
}

}  // namespace kerbonix
