/*
 * Checks the address built from host and page, and the order of the product fields in a request's
 * body.
 */
#include <gtest/gtest.h>

#include "WebRequest.h"
#include "WebServer.h"

namespace {

TEST(WebServerPages, AddressesAndProductFields) {
    EXPECT_EQ(webPageUrl("scores.example", WEB_PAGE_HIGHSCORE_TABLE), "http://scores.example/qro/highscoretable.php");
    WebRequest request("h", WEB_PATH_NET_TEST);
    addProductFields(request, "Dodazed", "2.80");
    const JString body = request.getBody();
    const std::size_t name = body.find("name=\"gameName\"\r\n\r\nDodazed\r\n");
    const std::size_t version = body.find("name=\"gameVersion\"\r\n\r\n2.80");
    EXPECT_NE(name, JString::npos);
    EXPECT_NE(version, JString::npos);
    // Needs both checks above: a missing version gives npos, which exceeds any position found.
    EXPECT_LT(name, version);
}

}  // namespace
