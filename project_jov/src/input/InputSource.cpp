/*
 * Holds the one installed source; install replaces it without deleting.
 */
#include "InputSource.h"

namespace {

InputSource* installed = nullptr;

}  // namespace

InputSource* InputSource::get() { return installed; }

void InputSource::install(InputSource* source) { installed = source; }
