#include "TimeStamp.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ctime>

using testsupport::ScopedEnv;

namespace {

TEST(TimeStamp, TextIsUtc) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "1970-01-01 00.00.00"},
        {1237043366, "2009-03-14 15.09.26"},
        {-1, "1969-12-31 23.59.59"},
        {4102444799, "2099-12-31 23.59.59"},  // past the 32-bit range
    };
    for (const Case& c : cases) EXPECT_EQ(TimeStamp(c.seconds).toString(), c.text) << c.seconds;
}

TEST(TimeStamp, NowIsTheCurrentTime) {
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    TimeStamp now;
    const std::int64_t after = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_GE(now.seconds, before);
    EXPECT_LE(now.seconds, after);
    EXPECT_EQ(now.toString().size(), 19u);
}

TEST(TimeStamp, CalendarFieldsAreLocalTime) {
    {
        ScopedEnv zone("TZ", "UTC0");
        tzset();
        EXPECT_EQ(TimeStamp(2009, 3, 14, 15, 9, 26, 0).seconds, 1237043366);
    }
    {
        // Five hours behind UTC, no daylight saving: printed five hours later.
        ScopedEnv zone("TZ", "EST5");
        tzset();
        TimeStamp stamp(2009, 3, 14, 15, 9, 26, 0);
        EXPECT_EQ(stamp.seconds, 1237043366 + 5 * 3600);
        EXPECT_EQ(stamp.toString(), "2009-03-14 20.09.26");
    }
    tzset();
}

}  // namespace
