// A complete method table from the rows a class writes itself and the rows
// it takes over (what every object of a release answers).
//
// Dispatch bisects one table and never looks at a parent, so every table
// must hold every row. The compiler merges the two lists, so a class lists
// only its own messages and its table is still constant data: no start-up
// work, and no table can lose a common row or fall out of order.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "core/object.h"

namespace vessa {

namespace rows {

// The number of rows of the merge: a message in both lists counts once.
constexpr std::size_t mergedCount(const MethodEntry* base, std::size_t n, const MethodEntry* own, std::size_t m) {
  std::size_t shared = 0;
  for (std::size_t i = 0, j = 0; i < n && j < m;) {
    if (base[i].message < own[j].message) ++i;
    else if (own[j].message < base[i].message) ++j;
    else ++shared, ++i, ++j;
  }
  return n + m - shared;
}

// Both lists in message order; for a message in both, the row of `own`.
template <std::size_t N>
constexpr std::array<MethodEntry, N> merge(const MethodEntry* base, std::size_t n, const MethodEntry* own,
                                           std::size_t m) {
  std::array<MethodEntry, N> rows{};
  std::size_t i = 0, j = 0, k = 0;
  while (i < n || j < m) {
    if (j == m || (i < n && base[i].message < own[j].message)) rows[k++] = base[i++];
    else {
      if (i < n && base[i].message == own[j].message) ++i;
      rows[k++] = own[j++];
    }
  }
  return rows;
}

}  // namespace rows

// The table of a class: the rows of `Own` merged with those of `Base`, in
// message order. A row of `Own` replaces the row of `Base` for the same
// message; that is how a class gives its own dispatcher in slot 0 or its own
// printable text. Both lists are checked to be in order without a message
// twice, and so is the result, for every table made here.
template <const auto& Base, const auto& Own>
constexpr auto mergeRows() {
  static_assert(isSorted(std::data(Base), std::size(Base)) && isSorted(std::data(Own), std::size(Own)));
  constexpr std::size_t n = rows::mergedCount(std::data(Base), std::size(Base), std::data(Own), std::size(Own));
  constexpr std::array<MethodEntry, n> merged =
      rows::merge<n>(std::data(Base), std::size(Base), std::data(Own), std::size(Own));
  static_assert(isSorted(merged.data(), merged.size()));
  return merged;
}

}  // namespace vessa
