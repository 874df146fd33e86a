/*
 * Keeps the registered records in a list threaded through nextClass and turns it into a sorted,
 * numbered array. buildClassArray must run after the last registration, since a record added later
 * is not in classArray and keeps the index -1. findByHash walks the list and so works before the
 * array exists.
 */
#include "RuntimeClassManager.h"

#include <cstring>

namespace {

// Negative when a sorts before b, zero for equal names.
int compareNames(const JString& a, const JString& b) {
    const std::size_t shorter = a.size() < b.size() ? a.size() : b.size();
    const int bytes = std::memcmp(a.data(), b.data(), shorter);  // memcmp compares unsigned bytes
    if (bytes != 0) {
        return bytes;
    }
    if (a.size() == b.size()) {
        return 0;
    }
    // When one name is the start of the other, the shorter sorts first: "Link" comes before
    // "LinkA".
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

RuntimeClassManager* RuntimeClassManager::getInstance() {
    static RuntimeClassManager instance;
    return &instance;
}

void RuntimeClassManager::addClass(RuntimeClass* record) {
    record->nextClass = firstClass;
    firstClass = record;
}

RuntimeClass* RuntimeClassManager::findByHash(std::uint32_t hash) const {
    for (RuntimeClass* c = firstClass; c != nullptr; c = c->nextClass) {
        if (c->hash == hash) {
            return c;
        }
    }
    return nullptr;
}

void RuntimeClassManager::buildClassArray() {
    // The array is not cleared first: a second run would add each record again, and the equal
    // names would set bBadClasses.
    for (RuntimeClass* c = firstClass; c != nullptr; c = c->nextClass) {
        classArray.push_back(c);
    }
    // A selection sort: every pair of equal names meets in some comparison,
    // which is how duplicates are found.
    const std::size_t count = classArray.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < count; ++j) {
            const int order = compareNames(classArray[j]->name, classArray[smallest]->name);
            if (order == 0) {
                bBadClasses = true;
            } else if (order < 0) {
                smallest = j;
            }
        }
        std::swap(classArray[i], classArray[smallest]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        classArray[i]->index = static_cast<std::int32_t>(i);
    }
}
