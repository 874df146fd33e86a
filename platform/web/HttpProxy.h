#pragma once
// The proxy a request goes through, from the environment: "http_proxy" names
// it (an empty value names none), "no_proxy" (or "NO_PROXY") lists hosts that
// are reached directly.
#include <optional>

#include "JString.h"

struct HttpProxy {
    JString host;
    int port = 80;
    // "Basic" and the encoded user name and password when the setting
    // carries them ("http://user:password@host:port"); empty otherwise. It
    // is a secret: it goes into the request to the proxy and nowhere else.
    JString authorization;
};

std::optional<HttpProxy> findHttpProxy(const JString& originHost);

// One "http_proxy" value read: the user information before the host's "@"
// is taken off the host, percent escapes in it decoded, and made the
// authorization; scheme and path are ignored.
HttpProxy readProxySetting(const JString& setting);

// noProxy: names separated by commas or blanks; "*" matches every host, and
// a name matches itself and every host below it ("example.org" and
// ".example.org" both match "www.example.org"). A port after a name is
// ignored; letters are compared without regard to case.
bool isExcludedFromProxy(const JString& host, const JString& noProxy);
