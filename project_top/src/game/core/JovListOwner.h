#pragma once
// A game object that owns a list of game objects (its children) and drives
// them: each process call processes the live ones oldest first, so later
// ones draw over earlier ones, and deletes the ones that finished. The
// children must be QroBase objects. Owners empty the list with clear and
// tick it with the engine's tick.
#include "QroBase.h"

class JovListOwner : public QroBase {
public:
    JovListOwner();
    ~JovListOwner() override;

    // Reads each child's successor before processing it, so a child may mark
    // itself (or a later one) delete-pending during its own process; it is
    // deleted right after. A child appended while the last one is processed
    // waits for the next walk.
    void process() override;
};
