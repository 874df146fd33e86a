#include "HttpProxy.h"

#include <cstdlib>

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
    if (entry.compare(0, 2, "*.") == 0) entry.erase(0, 2);
    else if (!entry.empty() && entry[0] == '.') entry.erase(0, 1);
    if (entry.empty()) return false;
    if (host == entry) return true;
    return host.size() > entry.size() && host.compare(host.size() - entry.size(), entry.size(), entry) == 0 &&
           host[host.size() - entry.size() - 1] == '.';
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
    HttpProxy proxy;
    JString scheme;
    parseURL(setting, scheme, proxy.host, proxy.port);
    return proxy;
}
