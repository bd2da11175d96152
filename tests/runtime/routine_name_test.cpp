// Routine names as LoadAddressInfo writes them (runtime/routine_name.cpp,
// compiled into this test).
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "routine_name.h"

namespace {

using vessa::rt::appendRoutineName;
using vessa::rt::routineSpan;
using vessa::rt::TextOut;

// The span holds offsets with an exclusive end, while substr wants a length. For "int
// vessa::max<int>(int, int)" begin is 4 and end is 19, which leaves the 15 characters of
// "vessa::max<int>".
std::string routine(const std::string& demangled) {
  vessa::rt::Span span = routineSpan(demangled.data(), demangled.size());
  return demangled.substr(span.begin, span.end - span.begin);
}

// Builds the string from count(), so the result doesn't depend on a terminating null in the
// buffer.
std::string fromSymbol(const char* symbol) {
  char buffer[256];
  TextOut out(buffer, sizeof buffer);
  appendRoutineName(symbol, out);
  return std::string(buffer, out.count());
}

TEST(RoutineSpan, DropsTheParameterListAndQualifiers) {
  EXPECT_EQ(routine("vessa::Console::write(char const*, unsigned int)"), "vessa::Console::write");
  EXPECT_EQ(routine("vessa::Console::write(char const*) const"), "vessa::Console::write");
  EXPECT_EQ(routine("vessa::Foo::bar() const &&"), "vessa::Foo::bar");
  // Parentheses nest inside the parameter list, so cutting at the last opening one would leave
  // part of the list behind.
  EXPECT_EQ(routine("vessa::Foo::bar(void (*)(int), int (&) [3])"), "vessa::Foo::bar");
  EXPECT_EQ(routine("main"), "main");
  EXPECT_EQ(routine("vessa::counter"), "vessa::counter");
}

TEST(RoutineSpan, DropsTheReturnTypeOfTemplates) {
  EXPECT_EQ(routine("int vessa::max<int>(int, int)"), "vessa::max<int>");
  // Neither the first space nor the first parenthesis ends anything here: the return type has
  // spaces of its own, and "(char)1" is a template argument.
  EXPECT_EQ(routine("unsigned long long vessa::Foo<unsigned int, (char)1>::get<3>() const"),
            "vessa::Foo<unsigned int, (char)1>::get<3>");
  EXPECT_EQ(routine("void std::vector<int, std::allocator<int> >::_M_realloc_insert<int const&>(__gnu_cxx::"
                    "__normal_iterator<int*, std::vector<int, std::allocator<int> > >, int const&)"),
            "std::vector<int, std::allocator<int> >::_M_realloc_insert<int const&>");
}

TEST(RoutineSpan, KeepsOperatorNames) {
  // The first pair of parentheses belongs to the name, and only the second is the parameter list.
  EXPECT_EQ(routine("vessa::Foo::operator()(int)"), "vessa::Foo::operator()");
  // In these operators "<" and ">" are part of the name and must not count as template brackets.
  EXPECT_EQ(routine("vessa::Foo::operator<(vessa::Foo const&) const"), "vessa::Foo::operator<");
  EXPECT_EQ(routine("vessa::Foo::operator->() const"), "vessa::Foo::operator->");
  EXPECT_EQ(routine("vessa::Foo::operator new(unsigned int)"), "vessa::Foo::operator new");
  EXPECT_EQ(routine("vessa::Foo::operator delete[](void*)"), "vessa::Foo::operator delete[]");
  // The spaces after "operator" belong to the target type, so they don't mark the end of a return
  // type.
  EXPECT_EQ(routine("vessa::Foo::operator char const*() const"), "vessa::Foo::operator char const*");
  EXPECT_EQ(routine("std::basic_ostream<char, std::char_traits<char> >& std::operator<< <std::char_traits<char> >"
                    "(std::basic_ostream<char, std::char_traits<char> >&, char const*)"),
            "std::operator<< <std::char_traits<char> >");
}

TEST(RoutineSpan, AnonymousNamespacesLambdasThunksAndClones) {
  // A parenthesis at the very start opens a namespace name, not a parameter list.
  EXPECT_EQ(routine("(anonymous namespace)::helper(int)"), "(anonymous namespace)::helper");
  EXPECT_EQ(routine("main::{lambda(int, char)#1}::operator()(int, char) const"),
            "main::{lambda(int, char)#1}::operator()");
  EXPECT_EQ(routine("non-virtual thunk to vessa::A::f()"), "vessa::A::f");
  EXPECT_EQ(routine("vessa::fail(int) [clone .cold]"), "vessa::fail");
  // Clone suffixes can be stacked, and all of them have to go.
  EXPECT_EQ(routine("vessa::fail(int) [clone .isra.0] [clone .cold]"), "vessa::fail");
}

TEST(AppendRoutineName, DemanglesLinkageNames) {
  // In a linkage name each number gives the length of the identifier after it, and the letters
  // after E encode the parameters, which are dropped.
  EXPECT_EQ(fromSymbol("_ZN5vessa7Console5writeEPKcj"), "vessa::Console::write");
  EXPECT_EQ(fromSymbol("_ZNK5vessa7Console5writeEPKcj"), "vessa::Console::write");
  EXPECT_EQ(fromSymbol("_ZN5vessa3maxIiEET_S1_S1_"), "vessa::max<int>");
  EXPECT_EQ(fromSymbol("_ZN12_GLOBAL__N_16helperEi"), "(anonymous namespace)::helper");
  EXPECT_EQ(fromSymbol("_ZN5vessa4failEi.cold"), "vessa::fail");
  // C2 and D1 mark variants of a constructor and a destructor; the variant doesn't show in the
  // result.
  EXPECT_EQ(fromSymbol("_ZN5vessa6ObjectC2Ev"), "vessa::Object::Object");
  EXPECT_EQ(fromSymbol("_ZN5vessa6ObjectD1Ev"), "vessa::Object::~Object");
}

TEST(AppendRoutineName, KeepsPlainNames) {
  EXPECT_EQ(fromSymbol("main"), "main");
  EXPECT_EQ(fromSymbol("InitializeSTA"), "InitializeSTA");
  EXPECT_EQ(fromSymbol("main.cold"), "main");
  // Starts like a linkage name but can't be demangled, so it comes back unchanged.
  EXPECT_EQ(fromSymbol("_Znot_mangled"), "_Znot_mangled");
  EXPECT_EQ(fromSymbol(nullptr), "");
}

TEST(AppendRoutineName, TruncatesToTheCapacity) {
  char buffer[8];
  // The capacity is smaller than the buffer. Of the 21 characters of "vessa::Console::write" the
  // first 5 remain, so no place is kept for a terminator.
  TextOut out(buffer, 5);
  appendRoutineName("_ZN5vessa7Console5writeEPKcj", out);
  EXPECT_EQ(std::string(buffer, out.count()), "vessa");
}

}  // namespace
