/*
 * Joins page addresses and adds the product fields; no slash is inserted, so a path must bring its
 * own, as "/" does.
 */
#include "WebServer.h"

#include "WebRequest.h"

JString webPageUrl(const JString& host, const char* path) { return "http://" + host + path; }

void addProductFields(WebRequest& request, const JString& productId, const JString& productVersion) {
    request.addField(WEB_FIELD_GAME_NAME, "", productId.data(), static_cast<std::int32_t>(productId.size()));
    request.addField(WEB_FIELD_GAME_VERSION, "", productVersion.data(),
                     static_cast<std::int32_t>(productVersion.size()));
}
