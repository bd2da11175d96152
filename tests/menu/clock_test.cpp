// The date and time answers under a controlled clock (libfaketime) in the
// C library's real time zones. Each case gives the zone, the clock, the
// lines typed (7 follows them) and the answers expected.
#include <gtest/gtest.h>

#include "run.h"
#include "transcript.h"

namespace menu_test {
namespace {

struct ClockCase {
  const char* name;
  const char* zone;
  FakeClock clock;
  std::vector<std::string> lines;
  std::vector<std::string> answers;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class Clock : public testing::TestWithParam<ClockCase> {};

TEST_P(Clock, Answers) {
  const ClockCase& c = GetParam();
  Environment environment;
  environment.zone = c.zone;
  environment.clock = c.clock;
  std::string input;
  for (const std::string& line : c.lines) input += line + "\n";
  expectRun(runMorvane(input + "7\n", environment), c.answers, Ending::Stop);
}

const std::vector<std::string> kAll = {"1", "2", "3", "4"};

const ClockCase kCases[] = {
    // 20 December 2024 12:05:09 UTC, one hour ahead of UTC.
    {"WinterInCentralEurope", "Europe/Berlin", frozenAt("1734696309"), kAll,
     {"20.12.2024 13:05:09", "20.12.2024 12:05:09", "2024", "13:05:09"}},
    {"FieldsBelowTenGainALeadingZero", "Europe/Berlin", frozenAt("1709618889"), kAll,
     {"05.03.2024 07:08:09", "05.03.2024 06:08:09", "2024", "07:08:09"}},
    {"MidnightAtNewYear", "Europe/Berlin", frozenAt("1735686000"), kAll,
     {"01.01.2025 00:00:00", "31.12.2024 23:00:00", "2025", "00:00:00"}},
    {"FractionsOfASecondAreDropped", "UTC", frozenAt("1734699909.999999"), {"1", "4"},
     {"20.12.2024 13:05:09", "13:05:09"}},
    {"InUtcLocalAndUtcAgree", "UTC", frozenAt("1734696309"), {"1", "2"},
     {"20.12.2024 12:05:09", "20.12.2024 12:05:09"}},
    {"LastSecondOf32BitTime", "UTC", frozenAt("2147483647"), kAll,
     {"19.01.2038 03:14:07", "19.01.2038 03:14:07", "2038", "03:14:07"}},
    {"TheZeroInstant", "UTC", frozenAt("0"), {"1", "3"}, {"01.01.1970 00:00:00", "1970"}},
    // Every answer reads the clock once, and anew: the clock steps one
    // second per read from 23:59:58 on 31 December 2024 local time.
    {"EachAnswerReadsTheClockOnce", "Europe/Berlin", steppingFrom("1735685998", "1.0"), {"1", "3", "4", "1", "2"},
     {"31.12.2024 23:59:58", "2024", "00:00:00", "01.01.2025 00:00:01", "31.12.2024 23:00:02"}},
    // West of UTC late on 31 December: UTC is in the new year already.
    {"WestOfUtcOnNewYearsEve", "America/New_York", frozenAt("1735702200"), {"1", "2", "3"},
     {"31.12.2024 22:30:00", "01.01.2025 03:30:00", "2024"}},
    // Central Europe, 31 March 2024: 02:00 local becomes 03:00 at 01:00 UTC.
    // While the UTC wall clock reads a local time that is skipped, the UTC
    // answer is an hour late; the local answers are right throughout.
    {"SpringForwardBeforeTheStep", "Europe/Berlin", frozenAt("1711846799"), {"1", "2"},
     {"31.03.2024 01:59:59", "31.03.2024 00:59:59"}},
    {"SpringForwardAtTheStep", "Europe/Berlin", frozenAt("1711846800"), {"1", "2"},
     {"31.03.2024 03:00:00", "31.03.2024 01:00:00"}},
    {"SpringForwardUtcReadsTheLastUnskippedSecond", "Europe/Berlin", frozenAt("1711850399"), {"1", "2"},
     {"31.03.2024 03:59:59", "31.03.2024 01:59:59"}},
    {"SpringForwardUtcInTheSkippedHourStarts", "Europe/Berlin", frozenAt("1711850400"), kAll,
     {"31.03.2024 04:00:00", "31.03.2024 03:00:00", "2024", "04:00:00"}},
    {"SpringForwardUtcInTheSkippedHourEnds", "Europe/Berlin", frozenAt("1711853999"), {"1", "2"},
     {"31.03.2024 04:59:59", "31.03.2024 03:59:59"}},
    {"SpringForwardUtcPastTheSkippedHour", "Europe/Berlin", frozenAt("1711854000"), {"1", "2"},
     {"31.03.2024 05:00:00", "31.03.2024 03:00:00"}},
    // Central Europe, 27 October 2024: 03:00 local goes back to 02:00 at
    // 01:00 UTC. The local answer shows 02:30 twice; the UTC answer is right.
    {"FallBackFirstTime", "Europe/Berlin", frozenAt("1729989000"), {"1", "2"},
     {"27.10.2024 02:30:00", "27.10.2024 00:30:00"}},
    {"FallBackSecondTime", "Europe/Berlin", frozenAt("1729992600"), {"1", "2"},
     {"27.10.2024 02:30:00", "27.10.2024 01:30:00"}},
    {"FallBackUtcReadsARepeatedLocalTime", "Europe/Berlin", frozenAt("1729996200"), {"1", "2"},
     {"27.10.2024 03:30:00", "27.10.2024 02:30:00"}},
    // Lord Howe Island, 6 October 2024: 02:00 local becomes 02:30, a step of
    // 30 minutes, and the UTC answer is 30 minutes late in the matching span.
    {"HalfHourStepBeforeTheSpan", "Australia/Lord_Howe", frozenAt("1728179999"), {"1", "2"},
     {"06.10.2024 12:59:59", "06.10.2024 01:59:59"}},
    {"HalfHourStepInTheSpan", "Australia/Lord_Howe", frozenAt("1728180600"), {"1", "2"},
     {"06.10.2024 13:10:00", "06.10.2024 02:40:00"}},
    {"HalfHourStepPastTheSpan", "Australia/Lord_Howe", frozenAt("1728181800"), {"1", "2"},
     {"06.10.2024 13:30:00", "06.10.2024 02:30:00"}},
    // Casablanca, 14 April 2024: 02:00 local becomes 03:00 at 02:00 UTC as
    // the hour taken off for Ramadan ends. While the UTC wall clock reads a
    // skipped local time, the UTC answer is an hour early.
    {"RamadanEndsBeforeTheSpan", "Africa/Casablanca", frozenAt("1713059999"), {"1", "2"},
     {"14.04.2024 01:59:59", "14.04.2024 01:59:59"}},
    {"RamadanEndsInTheSpan", "Africa/Casablanca", frozenAt("1713061800"), {"1", "2"},
     {"14.04.2024 03:30:00", "14.04.2024 01:30:00"}},
    {"RamadanEndsPastTheSpan", "Africa/Casablanca", frozenAt("1713063600"), {"1", "2"},
     {"14.04.2024 04:00:00", "14.04.2024 03:00:00"}},
    // Berlin, 24 May 1945: summer time of 02:00 becomes double summer time
    // of 03:00 at midnight UTC. From 02:00 to 02:59:59 true UTC the UTC
    // answer is an hour early.
    {"DoubleSummerTimeBeforeTheSpan", "Europe/Berlin", frozenAtLocal("1945-05-24 04:59:59"), {"1", "2"},
     {"24.05.1945 04:59:59", "24.05.1945 01:59:59"}},
    {"DoubleSummerTimeInTheSpan", "Europe/Berlin", frozenAtLocal("1945-05-24 05:30:00"), {"1", "2"},
     {"24.05.1945 05:30:00", "24.05.1945 01:30:00"}},
    {"DoubleSummerTimePastTheSpan", "Europe/Berlin", frozenAtLocal("1945-05-24 06:00:00"), {"1", "2"},
     {"24.05.1945 06:00:00", "24.05.1945 03:00:00"}},
};

INSTANTIATE_TEST_SUITE_P(Menu, Clock, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menu_test
