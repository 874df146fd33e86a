/*
 * Returns a default-constructed DeviceView by value on every call.
 */
#include "DeviceView.h"

DeviceView DeviceView::current() {
    return DeviceView();
}
