/*
 * Holds the one installed pointer, which get checks before dereferencing and install replaces
 * without deleting the old object.
 */
#include "CameraOffset.h"

#include "AssertText.h"

namespace {

CameraOffset* installed = nullptr;

}  // namespace

CameraOffset& CameraOffset::get() {
    JOV_ASSERT_TEXT(installed != nullptr, "CameraOffset installed");
    return *installed;
}

void CameraOffset::install(CameraOffset* offset) { installed = offset; }
