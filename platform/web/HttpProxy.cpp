#include "HttpProxy.h"

#include <algorithm>
#include <cstdlib>

#include "Base64.h"
#include "HttpClient.h"

namespace {

JString lowerCase(JString text) {
    makeLowerCase(text);
    return text;
}

bool matchesEntry(const JString& host, JString entry) {
    const std::size_t colon = entry.find(':');
    if (colon != JString::npos) entry.erase(colon);
    if (entry == "*") return true;
    if (entry.compare(0, 2, "*.") == 0)
        entry.erase(0, 2);
    else if (!entry.empty() && entry[0] == '.')
        entry.erase(0, 1);
    if (entry.empty()) return false;
    if (host == entry) return true;
    return host.size() > entry.size() && host.compare(host.size() - entry.size(), entry.size(), entry) == 0 &&
           host[host.size() - entry.size() - 1] == '.';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%40" and its kind as the bytes they stand for; a "%" without two hex
// digits stays as it is.
JString percentDecoded(const JString& text) {
    JString decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

bool isExcludedFromProxy(const JString& host, const JString& noProxy) {
    const JString name = lowerCase(host);
    const JString list = lowerCase(noProxy);
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find_first_of(", \t", at);
        if (end == JString::npos) end = list.size();
        if (end > at && matchesEntry(name, list.substr(at, end - at))) return true;
        at = end + 1;
    }
    return false;
}

std::optional<HttpProxy> findHttpProxy(const JString& originHost) {
    const char* setting = std::getenv("http_proxy");
    if (setting == nullptr || *setting == '\0') return std::nullopt;
    const char* noProxy = std::getenv("no_proxy");
    if (noProxy == nullptr) noProxy = std::getenv("NO_PROXY");
    if (noProxy != nullptr && isExcludedFromProxy(originHost, noProxy)) return std::nullopt;
    return readProxySetting(setting);
}

HttpProxy readProxySetting(const JString& setting) {
    const std::size_t separator = setting.find("://");
    const std::size_t authorityStart = separator == JString::npos ? 0 : separator + 3;
    const std::size_t authorityEnd = std::min(setting.find('/', authorityStart), setting.size());
    // The last "@" of the host part: a password may hold one of its own.
    const std::size_t at = setting.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    HttpProxy proxy;
    JString scheme;
    if (at == JString::npos || at < authorityStart) {
        parseURL(setting, scheme, proxy.host, proxy.port);
        return proxy;
    }
    const JString userInfo = setting.substr(authorityStart, at - authorityStart);
    parseURL(setting.substr(at + 1), scheme, proxy.host, proxy.port);
    const std::size_t colon = userInfo.find(':');
    const JString user = percentDecoded(userInfo.substr(0, colon));
    const JString password = colon == JString::npos ? JString() : percentDecoded(userInfo.substr(colon + 1));
    proxy.authorization = "Basic " + encodeBase64(user + ":" + password);
    return proxy;
}
