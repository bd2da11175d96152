// An error report as the programs write it, taken apart: what came before
// it, its text, "Call stack:", one line per call in progress (innermost
// first) of the form "routine (file:line)", and one more line end.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace harness {

struct Report {
  std::string before;               // the output ahead of the report's text
  std::string text;                 // the line before "Call stack:"
  std::vector<std::string> lines;   // the call stack's lines, without the empty one that ends it
  bool ended = false;               // the last line is followed by an empty one, and nothing else
};

// The report in `output`, from its first "Call stack:" line; none when the
// output holds no such line.
std::optional<Report> reportIn(const std::string& output);

struct Position {
  std::string routine;
  std::string file;  // relative to the source root
  int line = 0;
};

// The position a call-stack line names; none when the line is not of the
// form "routine (file:line)".
std::optional<Position> positionOf(const std::string& line);

// The text of the source line a position names, or empty.
std::string sourceLineOf(const Position& position);

}  // namespace harness
