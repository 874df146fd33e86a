/*
 * Keeps two maps: key to object for lookups, and object to its first key for the way back.
 * addResource fills both, find and findName read one each, and nothing here removes an entry or
 * deletes an object.
 */
#include "ResourceManager.h"

#include "Console.h"
#include "ErrorManager.h"
#include "Jov.h"
#include "Logger.h"

JOV_IMPLEMENT_RUNTIME_CLASS(ResourceManager, nullptr, nullptr)

ResourceManager::ResourceManager() { JOV_LOG("ResourceManager", "Starting..."); }

ResourceManager::~ResourceManager() {
    JOV_LOG("~ResourceManager", "Destroying %d resources.", static_cast<int>(numResources));
}

void ResourceManager::addResource(const JString& key, JovBase* resource) {
    // The statement text is part of the message: keep it unspaced.
    JOV_ASSERT(map.find(key)==map.end());
    map.emplace(key, resource);
    reverseMap.emplace(resource, key);  // keeps an existing first key
    // Counts keys, not distinct objects: one object added as "a" and then "b" counts twice, find
    // returns it for both keys, and findName gives "a".
    ++numResources;
}

JovBase* ResourceManager::find(const JString& key, bool mustExist) const {
    const auto found = map.find(key);
    if (found != map.end()) {
        return found->second;
    }
    if (mustExist) {
        JOV_FATAL(format("Could not find resource '%s'.", key.c_str()));
    }
    return nullptr;
}

JString ResourceManager::findName(const JovBase* resource) const {
    const auto found = reverseMap.find(resource);
    return found != reverseMap.end() ? found->second : JString();
}

void ResourceManager::dump() const {
    if (theJov == nullptr || theJov->console == nullptr) return;
    for (const auto& entry : map) theJov->console->print("ResourceManager: %s", entry.first.c_str());
}
