#include "TimeStamp.h"

#include <ctime>

TimeStamp::TimeStamp() : seconds(static_cast<std::int64_t>(std::time(nullptr))) {}

TimeStamp::TimeStamp(int year, int month, int day, int hour, int minute, int second, int dst) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = dst;
    seconds = static_cast<std::int64_t>(std::mktime(&fields));
}

JString TimeStamp::toString() const {
    // The reentrant conversion: no shared static storage to race on.
    std::time_t value = static_cast<std::time_t>(seconds);
    std::tm fields{};
    char text[256];
    if (!gmtime_r(&value, &fields) || std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &fields) == 0)
        return "0000-00-00 00.00.00";
    return text;
}
