#pragma once
// Numbers, percentages and times as the interface shows them.
#include "JString.h"

// The value with the current language's thousands separator between groups
// of three digits, the sign before the first group: 1,234,567 and -1,000 in
// English (and before any language is current).
JString formatNumber(int value);
// Tenths of a percent, always with a "." mark: 1234 is "123.4%", -5 is "-0.5%".
JString formatPercent(int value);
// Whole seconds, truncated toward zero, as minutes and seconds ("01:15");
// minutes are not folded into hours. A time that is not a number reads as 0.
JString formatTime(double seconds);
