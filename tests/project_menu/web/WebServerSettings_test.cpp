/*
 * Checks how readWebServerSettings() turns the "Web" section of the engine's configuration into a
 * host and timeouts. The file holds seconds, the result milliseconds, so 15.0 becomes 15000. The
 * fixture's tests change the configuration of the running engine and read again; the last test
 * reads with no engine at all.
 */
#include <gtest/gtest.h>

#include "MemoryIniFile.h"
#include "TestEngine.h"
#include "WebServer.h"
#include "WebServerSettings.h"

namespace {

class WebServerSettingsTest : public TestEngine {};

TEST_F(WebServerSettingsTest, DefaultsAreWrittenIntoTheUserConfiguration) {
    const WebServerSettings settings = readWebServerSettings();
    EXPECT_EQ(settings.host, WEB_SERVER_DEFAULT_HOST);
    EXPECT_EQ(settings.limits.connectTimeoutMs, 15000);
    EXPECT_EQ(settings.limits.stallTimeoutMs, 15000);
    // The configuration started without these entries, so finding them now shows that reading also
    // stores the defaults.
    MemoryIniFile& config = *jov()->config;
    EXPECT_EQ(config.getString("Web", "serverHost"), WEB_SERVER_DEFAULT_HOST);
    EXPECT_DOUBLE_EQ(config.getDouble("Web", "stallTimeout"), 15.0);
}

TEST_F(WebServerSettingsTest, PresentValuesWinAndNonsenseFallsBack) {
    MemoryIniFile& config = *jov()->config;
    config.setString("Web", "serverHost", "  scores.example:8080 ");
    config.setString("Web", "connectTimeout", "2.5");
    config.setString("Web", "stallTimeout", "-1");
    const WebServerSettings settings = readWebServerSettings();
    EXPECT_EQ(settings.host, "scores.example:8080");
    EXPECT_EQ(settings.limits.connectTimeoutMs, 2500);
    EXPECT_EQ(settings.limits.stallTimeoutMs, 15000);
    // Text that is no number ends at the same default as a negative one.
    config.setString("Web", "stallTimeout", "never");
    EXPECT_EQ(readWebServerSettings().limits.stallTimeoutMs, 15000);

    config.setString("Web", "serverHost", "");
    // Too large is capped, not replaced by the default: 3600000 ms is one hour.
    config.setString("Web", "connectTimeout", "1e12");
    const WebServerSettings fallback = readWebServerSettings();
    EXPECT_EQ(fallback.host, WEB_SERVER_DEFAULT_HOST);
    EXPECT_EQ(fallback.limits.connectTimeoutMs, 3600000);
}

TEST(WebServerSettingsWithoutEngine, Defaults) {
    ASSERT_EQ(theJov, nullptr);
    const WebServerSettings settings = readWebServerSettings();
    EXPECT_EQ(settings.host, WEB_SERVER_DEFAULT_HOST);
    EXPECT_EQ(settings.limits.stallTimeoutMs, 15000);
}

}  // namespace
