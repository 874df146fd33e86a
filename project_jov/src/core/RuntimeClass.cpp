/*
 * Ties each record to a registry and provides the two services built on it: type tests that walk
 * the parent chain and objects made by the factory.
 */
#include "RuntimeClass.h"

#include "RuntimeClassManager.h"

RuntimeClass::RuntimeClass(std::uint32_t hash, const JString& name, RuntimeClass* parent, CreateFunction createFunction)
    : RuntimeClass(*RuntimeClassManager::getInstance(), hash, name, parent, createFunction) {}

// A record given itself as parent stores null, because isKindOf follows parent until null and
// would otherwise never end for an unrelated base.
RuntimeClass::RuntimeClass(RuntimeClassManager& manager, std::uint32_t hash, const JString& name, RuntimeClass* parent,
                           CreateFunction createFunction)
    : name(name), hash(hash), createFunction(createFunction), parent(parent == this ? nullptr : parent) {
    manager.addClass(this);
}

JString RuntimeClass::numberName(std::uint32_t hash) { return format("_%08x", static_cast<unsigned>(hash)); }

bool RuntimeClass::isKindOf(const RuntimeClass* base) const {
    for (const RuntimeClass* c = this; c != nullptr; c = c->parent) {
        if (c == base) {
            return true;
        }
    }
    return false;
}

void* RuntimeClass::createObject() const { return createFunction != nullptr ? createFunction() : nullptr; }
