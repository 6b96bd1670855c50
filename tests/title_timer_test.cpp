// When a tick of the launcher's title timer ends the launcher, by the time of day it reads.
#include "title_timer.h"

#include <gtest/gtest.h>

namespace {

struct Tick {
    const char* name;
    float secondsSinceMidnight;
    bool ends;
};

void PrintTo(const Tick& t, std::ostream* os) { *os << t.secondsSinceMidnight << " s"; }

class TitleTimer : public ::testing::TestWithParam<Tick> {};

}  // namespace

TEST_P(TitleTimer, EndsTheLauncherOnlyAfterTheFirstFourSecondsOfTheDay) {
    EXPECT_EQ(voxt::tickEndsLauncher(GetParam().secondsSinceMidnight), GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, TitleTimer,
    ::testing::Values(Tick{"AtMidnight", 0.0f, false}, Tick{"AtFourSeconds", 4.0f, false},
                      Tick{"JustAfterFourSeconds", 4.0001f, true},
                      Tick{"AtFourAndAHalfSeconds", 4.5f, true},
                      Tick{"AtTheEndOfTheDay", 86399.9f, true}),
    [](const auto& info) { return std::string(info.param.name); });
