#include "routine_name.h"

#include <cxxabi.h>
#include <stdlib.h>
#include <string.h>

namespace vessa::rt {

namespace {

bool isIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool startsWith(const char* text, size_t length, size_t at, const char* prefix) {
  size_t n = strlen(prefix);
  return at + n <= length && memcmp(text + at, prefix, n) == 0;
}

// The end of the text without its trailing " [clone .xxx]" suffixes and spaces.
size_t withoutCloneSuffixes(const char* text, size_t end) {
  for (;;) {
    while (end > 0 && text[end - 1] == ' ') --end;
    if (end == 0 || text[end - 1] != ']') return end;
    size_t at = end;
    while (at > 0 && !startsWith(text, end, at - 1, " [clone ")) --at;
    if (at == 0) return end;
    end = at - 1;
  }
}

// The position of the parameter list's '(' when the text ends with one
// (followed only by qualifiers such as " const &"); `length` when it does not.
size_t parameterListStart(const char* text, size_t end) {
  size_t close = end;
  while (close > 0 && text[close - 1] != ')') {
    char c = text[close - 1];
    if (!(c == ' ' || c == '&' || (c >= 'a' && c <= 'z'))) return end;
    --close;
  }
  if (close == 0) return end;
  int depth = 0;
  for (size_t i = close; i > 0; --i) {
    char c = text[i - 1];
    if (c == ')') {
      ++depth;
    } else if (c == '(' && --depth == 0) {
      return i - 1;
    }
  }
  return end;
}

// The start of the last `operator` keyword before `end`, or `end`.
size_t lastOperatorKeyword(const char* text, size_t end) {
  static const char kKeyword[] = "operator";
  const size_t n = sizeof kKeyword - 1;
  for (size_t at = end >= n ? end - n + 1 : 0; at > 0; --at) {
    size_t k = at - 1;
    if (memcmp(text + k, kKeyword, n) != 0) continue;
    if (k > 0 && isIdentifierChar(text[k - 1])) continue;
    if (k + n < end && isIdentifierChar(text[k + n])) continue;
    return k;
  }
  return end;
}

}  // namespace

Span routineSpan(const char* text, size_t length) {
  size_t end = withoutCloneSuffixes(text, length);
  size_t nameEnd = parameterListStart(text, end);
  if (nameEnd == end || nameEnd == 0) return Span{0, end};
  while (nameEnd > 0 && text[nameEnd - 1] == ' ') --nameEnd;
  // A return type (function templates) or a prefix such as "non-virtual
  // thunk to " ends with the last space outside brackets before the name;
  // the spaces of an operator's name ("operator new", "operator char
  // const*", "operator<< <T>") are not looked at.
  size_t scanEnd = lastOperatorKeyword(text, nameEnd);
  int depth = 0;
  for (size_t i = scanEnd; i > 0; --i) {
    char c = text[i - 1];
    if (c == '>' || c == ')' || c == ']' || c == '}') {
      ++depth;
    } else if (c == '<' || c == '(' || c == '[' || c == '{') {
      --depth;
    } else if (c == ' ' && depth == 0) {
      return Span{i, nameEnd};
    }
  }
  return Span{0, nameEnd};
}

void appendRoutineName(const char* symbol, TextOut& out) {
  if (symbol == nullptr) return;
  if (symbol[0] == '_' && symbol[1] == 'Z') {
    int status = 0;
    char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
    // Out of memory: the process ends as the programs end when memory is
    // exhausted, rather than name the routine by its mangled symbol.
    if (status == -1) abort();
    if (demangled != nullptr && status == 0) {
      Span span = routineSpan(demangled, strlen(demangled));
      out.append(demangled + span.begin, span.end - span.begin);
      free(demangled);
      return;
    }
    free(demangled);
  }
  size_t n = 0;
  while (symbol[n] != '\0' && symbol[n] != '.') ++n;
  out.append(symbol, n);
}

}  // namespace vessa::rt
