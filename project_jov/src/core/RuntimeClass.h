#pragma once
// The engine's own type records: a name, a hash that identifies the class on
// the wire, the parent record and a factory. Every registered class defines
// one record at namespace scope, so all of them exist before main runs.
#include <cstdint>

#include "JString.h"

class RuntimeClassManager;

class RuntimeClass {
public:
    // Returns a new default-constructed object as a pointer to the root of its
    // hierarchy (BasicLink* for engine objects, RPC* for remote calls).
    using CreateFunction = void* (*)();

    // A parent equal to the record itself (or null) makes a root class. The
    // record registers itself with the global manager.
    RuntimeClass(std::uint32_t hash, const JString& name, RuntimeClass* parent, CreateFunction createFunction);
    // Registers with the given manager instead; used to build registries apart
    // from the global one.
    RuntimeClass(RuntimeClassManager& manager, std::uint32_t hash, const JString& name, RuntimeClass* parent,
                 CreateFunction createFunction);
    virtual ~RuntimeClass() = default;

    RuntimeClass(const RuntimeClass&) = delete;
    RuntimeClass& operator=(const RuntimeClass&) = delete;

    // 33·h + b over the name's bytes read as signed values, modulo 2^32.
    static constexpr std::uint32_t hashName(const char* name) {
        std::uint32_t h = 0;
        for (; *name != 0; ++name) {
            h = 33u * h + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*name)));
        }
        return h;
    }

    // "_" and the number in eight lowercase hex digits: the name of a class
    // registered under a number of its own.
    static JString numberName(std::uint32_t hash);

    bool isKindOf(const RuntimeClass* base) const;
    // Null when the class has no factory; the caller owns the object.
    void* createObject() const;

    JString name;
    std::uint32_t hash;
    std::int32_t index = -1;
    CreateFunction createFunction;
    RuntimeClass* nextClass = nullptr;
    RuntimeClass* parent;
};

// A factory for RuntimeClass records: Root is the hierarchy's base the
// object is handed out as.
template <class Root, class T>
void* createRuntimeObject() {
    return static_cast<Root*>(new T());
}

// In the body of a registered class: its record and the static accessor.
// The class declares getRuntimeClass itself (virtual in a root class,
// override below it).
#define JOV_DECLARE_RUNTIME_CLASS()         \
public:                                     \
    static RuntimeClass runtimeClassRecord; \
    static RuntimeClass* staticRuntimeClass()

// In the class's source file. Parent is a record pointer or nullptr; Create a
// factory (createRuntimeObject<Root, Class>) or nullptr.
#define JOV_IMPLEMENT_RUNTIME_CLASS(Class, Parent, Create)                                          \
    RuntimeClass Class::runtimeClassRecord(RuntimeClass::hashName(#Class), #Class, Parent, Create); \
    RuntimeClass* Class::staticRuntimeClass() { return &Class::runtimeClassRecord; }                \
    RuntimeClass* Class::getRuntimeClass() const { return &Class::runtimeClassRecord; }

// The same for a class registered under a number: its name is numberName(Hash).
#define JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(Class, Hash, Parent, Create)                           \
    RuntimeClass Class::runtimeClassRecord(Hash, RuntimeClass::numberName(Hash), Parent, Create); \
    RuntimeClass* Class::staticRuntimeClass() { return &Class::runtimeClassRecord; }              \
    RuntimeClass* Class::getRuntimeClass() const { return &Class::runtimeClassRecord; }
