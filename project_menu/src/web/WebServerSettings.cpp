/*
 * Reads the server's host and time-outs from the user configuration, starting from defaults that
 * stand when there is none. Keys are written back in seconds while HttpLimits holds milliseconds,
 * so 15000 is stored as 15.0.
 */
#include "WebServerSettings.h"

#include <cmath>

#include "Jov.h"
#include "MemoryIniFile.h"
#include "WebServer.h"

namespace {

constexpr const char* SECTION = "Web";
// Long enough for any real exchange, short of overflowing the milliseconds.
constexpr double LONGEST_SECONDS = 3600.0;

std::int32_t readMilliseconds(MemoryIniFile& config, const char* key, std::int32_t defaultMs) {
    if (!config.hasKey(SECTION, key)) config.setDouble(SECTION, key, defaultMs / 1000.0);
    const double seconds = config.getDouble(SECTION, key);
    // Written as a negation so that NaN, which fails every comparison, also gets the default.
    if (!(seconds > 0.0)) return defaultMs;
    // Capped before the conversion: 7200 seconds becomes 3600, or 3600000 ms.
    return static_cast<std::int32_t>(std::lround(std::fmin(seconds, LONGEST_SECONDS) * 1000.0));
}

}  // namespace

WebServerSettings readWebServerSettings() {
    WebServerSettings settings;
    settings.host = WEB_SERVER_DEFAULT_HOST;
    if (theJov == nullptr || theJov->config == nullptr) return settings;
    MemoryIniFile& config = *theJov->config;
    if (!config.hasKey(SECTION, "serverHost")) config.setString(SECTION, "serverHost", settings.host);
    settings.host = config.getString(SECTION, "serverHost");
    // Trimmed first, so a host of blanks alone counts as empty.
    trim(settings.host);
    if (settings.host.empty()) settings.host = WEB_SERVER_DEFAULT_HOST;
    HttpLimits& limits = settings.limits;
    limits.connectTimeoutMs = readMilliseconds(config, "connectTimeout", limits.connectTimeoutMs);
    limits.stallTimeoutMs = readMilliseconds(config, "stallTimeout", limits.stallTimeoutMs);
    return settings;
}
