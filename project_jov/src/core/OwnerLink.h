#pragma once
// A list node that stands for an object it does not own: the entry of an
// engine object in the engine's registry of live objects, and that
// registry's head.
#include "BasicLink.h"

class JovBase;

class OwnerLink : public BasicLink {
public:
    explicit OwnerLink(JovBase* object) : object(object) {}
    // Neither leaves the list it is in nor deletes its nodes: whoever destroys
    // it takes it out of its list first.
    ~OwnerLink() override;

    JovBase* object;
};
