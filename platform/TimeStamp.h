#pragma once
// Calendar time as seconds since 1970-01-01 00:00:00 UTC: the log header,
// screenshot names and high-score entries. A plain value; users copy seconds.
#include <cstdint>

#include "JString.h"

class TimeStamp {
public:
    // The current time.
    TimeStamp();
    explicit TimeStamp(std::int64_t value) : seconds(value) {}
    // Fields read as local time (month 1-12); dst > 0 in force, 0 not, < 0
    // let the system decide. Fields that mktime cannot place give -1.
    TimeStamp(int year, int month, int day, int hour, int minute, int second, int dst);

    // "%Y-%m-%d %H.%M.%S" in UTC, e.g. 2009-03-14 15.09.26.
    JString toString() const;

    std::int64_t seconds;
};
