#pragma once
// The connection test's reply read as the address the server saw: the whole
// reply, surrounding blanks and line ends aside, must be four decimal octets
// (0 to 255, as the platform's address parser takes them) and a port of 1 to
// 65535, "a.b.c.d:port". Anything else is no address.
#include "JString.h"
#include "NetAddress.h"

bool parseReportedAddress(const JString& reply, NetAddress& address);
