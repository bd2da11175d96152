// What morvane writes: the empty first line, the menu before every read,
// each answer on its own line, and how a run ends.
#pragma once

#include <string>
#include <vector>

#include "run.h"

namespace menu_test {

inline const std::string kMenu =
    "Please select your option:\n"
    " 1 - current local date\n"
    " 2 - current UTC date\n"
    " 3 - current year\n"
    " 4 - current time\n"
    " 7 - exit\n"
    ">";

inline const std::string kFormatError = "A number is not in the correct format";
inline const std::string kEndOfInput = "An index is out of range";

enum class Ending {
  Stop,        // choice 7: an empty answer line, exit status 0
  Format,      // the report of a line that is not a whole number, status 255
  EndOfInput,  // the report of the end of input, status 255
};

// The output up to the end: the empty line, the menu, and each answer with
// its line end followed by the menu again.
std::string transcript(const std::vector<std::string>& answers);

// Checks a whole run: exactly the transcript of the answers, then the
// ending; nothing on standard error and a normal exit. An error report is
// its message, "\nCall stack:\n", one line per named position, and the line
// end of writeLine; its call stack holds the failing call (`proceed` for a
// line that is not a whole number, the loop's read for the end of input).
void expectRun(const Outcome& r, const std::vector<std::string>& answers, Ending ending);

}  // namespace menu_test
