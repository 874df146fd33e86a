#pragma once
// The registry of RuntimeClass records. Records join a list as they are
// constructed; buildClassArray sorts them by name once at start-up, and a
// class's position in that array is its compact id on the wire.
#include <cstdint>
#include <vector>

#include "RuntimeClass.h"

class RuntimeClassManager {
public:
    RuntimeClassManager() = default;
    RuntimeClassManager(const RuntimeClassManager&) = delete;
    RuntimeClassManager& operator=(const RuntimeClassManager&) = delete;

    // Created on first use, so records constructed during static
    // initialisation in any order find it.
    static RuntimeClassManager* getInstance();

    // Puts the record at the front of the registration list.
    void addClass(RuntimeClass* record);
    // The most recently registered record with that hash, or null.
    RuntimeClass* findByHash(std::uint32_t hash) const;
    // Appends every registered record to classArray, sorts it by name and
    // numbers the records. Meant to run once.
    void buildClassArray();

    bool bBadClasses = false;
    std::vector<RuntimeClass*> classArray;
    RuntimeClass* firstClass = nullptr;
};
