/*
 * Prints the banner and runs the main menu: each pass shows the choices, reads a number and hands
 * the shared request to the dialogue for it. The request and the choice are both declared outside
 * the loop, so answers carry over from one pass to the next. The loop has no exit of its own; it
 * ends through choice 6 or through an exception from a call inside it.
 */
#include "driver/menu.h"

#include <cstdint>

#include "driver/help.h"
#include "driver/run_dialogues.h"
#include "driver/run_request.h"
#include "textio/console.h"
#include "textio/list_input.h"
#include "textio/list_output.h"
#include "textio/file_statements.h"
#include "textio/stop_program.h"

namespace kerbonix {

namespace {

constexpr const char* banner[] = {
    "***************************************************", "*                  Kerbonix                       *",
    "*                                                 *", "*   computation of various insolation quantities  *",
    "*                                                 *", "*  insolation at the top of the atmosphere, W/m2  *",
    "***************************************************",
};

constexpr const char* menu_lines[] = {
    "    1 : mean daily    insolation/true longitude ",
    "    2 : mean daily    insolation/mean longitude ",
    "    3 : mean monthly  insolation ",
    "    4 : mean annual   insolation ",
    "    5 : HELP",
    "    6 : QUIT",
};

}  // namespace

void show_banner() {
  for (const char* line : banner) write_list(console_unit, {line});
}

void run_menu(const ProgramState& state) {
  RunRequest request;
  std::int32_t choice = 0;  // a null answer at the first menu is an incorrect choice
  for (;;) {
    write_list(console_unit);
    for (const char* line : menu_lines) write_list(console_unit, {line});
    write_list(console_unit);
    write_list(console_unit, {" your choice ? "});
    // A null answer leaves choice as it was, so after a run of choice 3 it starts choice 3 again.
    read_list(console_unit, {choice});
    switch (choice) {
      case 1:
        run_true_longitude(state, request);
        break;
      case 2:
        run_mean_longitude(state, request);
        break;
      case 3:
        run_monthly(state, request);
        break;
      case 4:
        run_annual(state, request);
        break;
      case 5:
        show_help();
        break;
      case 6:
        write_list(console_unit, {"Insolation program exited."});
        // No break follows, because stop_program does not return; if it did, control would fall
        // into the incorrect-choice message.
        stop_program();
      default:
        write_list(console_unit, {" incorrect choice "});
        break;
    }
  }
}

}  // namespace kerbonix
