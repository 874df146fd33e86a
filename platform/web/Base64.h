#pragma once
// The standard base64 alphabet with "=" padding, as HTTP's Basic
// credentials carry a user name and password.
#include "JString.h"

JString encodeBase64(const JString& bytes);
