/*
 * Splits a program's output around its call stack, turns a stack line into a routine, file and
 * line number, and fetches that line's text from under SOURCE_DIR. Failures come back as nullopt
 * or an empty string.
 */
#include "report.h"

#include <fstream>

#ifndef SOURCE_DIR
#error "SOURCE_DIR: the source root, which the positions are relative to"
#endif

namespace harness {

std::optional<Report> reportIn(const std::string& output) {
  const std::string heading = "Call stack:\n";
  std::size_t headingAt = 0;
  if (output.compare(0, heading.size(), heading) != 0) {
    // The leading line feed keeps a heading in the middle of a line from matching.
    const std::size_t lineEnd = output.find("\n" + heading);
    if (lineEnd == std::string::npos) return std::nullopt;
    headingAt = lineEnd + 1;
  }
  Report report;
  if (headingAt > 0) {
    // Skips the line feed just before the heading: in "x\nboom\nCall stack:\n" headingAt is 7, the
    // search starts at 5 and text becomes "boom". With headingAt 1 the subtraction would wrap.
    const std::size_t previousEnd = headingAt < 2 ? std::string::npos : output.rfind('\n', headingAt - 2);
    const std::size_t textAt = previousEnd == std::string::npos ? 0 : previousEnd + 1;
    report.before = output.substr(0, textAt);
    report.text = output.substr(textAt, headingAt - 1 - textAt);
  }
  const std::string stack = output.substr(headingAt + heading.size());
  std::size_t start = 0;
  for (std::size_t end; (end = stack.find('\n', start)) != std::string::npos; start = end + 1) {
    if (end == start) {
      // An empty line with more output after it is kept as a stack line.
      report.ended = end + 1 == stack.size();
      if (report.ended) break;
    }
    report.lines.push_back(stack.substr(start, end - start));
  }
  // The break leaves start on the closing line feed, so ended must be tested; otherwise only an
  // unterminated last line is added.
  if (!report.ended && start < stack.size()) report.lines.push_back(stack.substr(start));
  return report;
}

std::optional<Position> positionOf(const std::string& line) {
  const std::size_t colon = line.rfind(':');
  if (line.empty() || line.back() != ')' || colon == std::string::npos || colon < 3) return std::nullopt;
  const std::string digits = line.substr(colon + 1, line.size() - colon - 2);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // Starting at colon - 3 leaves the file name at least one character; the last " (" wins, so a
  // routine may contain one itself.
  const std::size_t open = line.rfind(" (", colon - 3);
  if (open == std::string::npos || open == 0) return std::nullopt;
  return Position{line.substr(0, open), line.substr(open + 2, colon - open - 2), std::stoi(digits)};
}

std::string sourceLineOf(const Position& position) {
  std::ifstream in(std::string(SOURCE_DIR) + "/" + position.file);
  std::string line;
  for (int i = 0; i < position.line && std::getline(in, line); ++i) {
  }
  // A last line without a line feed still counts; an unopened or too short file leaves the stream
  // failed.
  return in ? line : "";
}

}  // namespace harness
