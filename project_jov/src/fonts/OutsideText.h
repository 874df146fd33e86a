#pragma once
// Text that comes from outside the program (typed, loaded, received) may
// hold any byte. The quad font and the text layout give some control bytes a
// meaning: the byte 30 opens colour markup whose malformed form ends the
// program, and the byte 0x1F takes the next two bytes as a symbol number.
// Such text goes through this filter where it enters, so that only the
// program's own texts carry markup.
#include "JString.h"

// The text without the markup byte and without every control byte that is
// no picture of the font; a symbol escape stays only when two printable
// bytes follow it, so it can never swallow what the program appends. The
// text ends at its first zero byte.
JString filterOutsideText(const char* text);
