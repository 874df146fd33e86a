/*
 * Prints nine decimals and strips trailing zeros, keeping one after the point: 2.5 gives "2.5", 3
 * gives "3.0".
 */
#include "PropertyText.h"

JString formatDecimal(double value) {
    JString text;
    formatInto(text, "%.9lf", value);
    // Infinity and not-a-number have no point and stay as printed.
    if (text.find('.') == JString::npos) {
        return text;
    }
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.push_back('0');
    }
    return text;
}
