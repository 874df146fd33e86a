#pragma once
// The circle constants every angle is measured with, in double: angles made
// from them come out bit for bit the same in every file that uses them, which
// the recorded games and the formations' paths rely on. A float angle takes
// the double and narrows it once.
constexpr double PI = 3.14159265358979323846;
constexpr double HALF_PI = PI / 2;
constexpr double TWO_PI = PI * 2;
