#pragma once
// What the program sends to the maker's web server and which pages of it the
// desktop opens. The server's host is the user's setting; the default lies
// under ".invalid", a name that never resolves, so until the user names a
// server every request fails with "Unknown host" and nothing leaves the machine.
#include "JString.h"

class WebRequest;

inline constexpr char WEB_SERVER_DEFAULT_HOST[] = "plumora.invalid";

// Uploads (multipart POST; a 2xx status means success).
inline constexpr char WEB_PATH_CRASH_REPORT[] = "/qro/crashreport.php";
inline constexpr char WEB_PATH_NET_TEST[] = "/qro/nettest.php";
inline constexpr char WEB_PATH_HIGHSCORE_UPLOAD[] = "/qro/highscoreupload.php";

// Pages opened in the browser after the program has ended.
inline constexpr char WEB_PAGE_FRONT[] = "/";
inline constexpr char WEB_PAGE_HIGHSCORE_TABLE[] = "/qro/highscoretable.php";
inline constexpr char WEB_PAGE_ONLINE_HELP[] = "/qro/onlinehelp.php";

// Form fields.
inline constexpr char WEB_FIELD_GAME_NAME[] = "gameName";
inline constexpr char WEB_FIELD_GAME_VERSION[] = "gameVersion";
inline constexpr char WEB_FIELD_CRASH_LOG[] = "crashLog";
inline constexpr char WEB_FIELD_CRASH_SCREENSHOT[] = "crashScreenshot";
inline constexpr char WEB_FIELD_CRASH_NET_TRAFFIC[] = "crashNetTraffic";
inline constexpr char WEB_FIELD_HIGHSCORE_FILE[] = "HSTfile";

// "http://" + host + path: the address the browser is sent to.
JString webPageUrl(const JString& host, const char* path);

// The two plain fields the crash report and the connection test open with:
// the settings record's product id and version texts.
void addProductFields(WebRequest& request, const JString& productId, const JString& productVersion);
