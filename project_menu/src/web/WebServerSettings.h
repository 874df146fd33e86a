#pragma once
// Where the web features go and how long they wait: section "Web" of the
// user configuration, shared by the uploads and the pages the browser opens.
// A missing key gets its default written back, so the user finds it in the
// file; a time-out that is not a positive number of seconds falls back to
// its default.
//
//   serverHost      the server, "host" or "host:port" (default, and when
//                   empty: a name that never resolves, see WebServer.h)
//   connectTimeout  seconds to wait for the connection          (15)
//   stallTimeout    seconds an exchange may go without progress (15);
//                   one that keeps moving is never cut short
#include "HttpClient.h"
#include "JString.h"

struct WebServerSettings {
    JString host;
    HttpLimits limits;
};

// The defaults when there is no engine or no user configuration.
WebServerSettings readWebServerSettings();
