#pragma once
// The registry of named resources: every loaded image, frame, sound and music
// object under a unique key, and the key of every registered object, so a
// resource pointer can travel as its key. It owns neither the objects nor
// their lifetime: the application's object tree does.
#include <cstdint>
#include <unordered_map>

#include "JString.h"
#include "RuntimeClass.h"

class JovBase;

class ResourceManager {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    // Logs the count; the registered objects are left alone.
    virtual ~ResourceManager();

    // A key registered twice is fatal, even with the same object. An object
    // registered under a second key keeps its first key in the reverse map.
    void addResource(const JString& key, JovBase* resource);
    // A missing key is fatal when mustExist, else null.
    JovBase* find(const JString& key, bool mustExist) const;
    // The first key the object was registered under; empty when none.
    JString findName(const JovBase* resource) const;
    // One console line per key, in the map's own order; nothing without a console.
    void dump() const;

    std::unordered_map<JString, JovBase*, JStringHash> map;
    std::unordered_map<const JovBase*, JString> reverseMap;
    std::int32_t numResources = 0;
};
