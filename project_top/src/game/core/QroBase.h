#pragma once
// The base of every game object. The engine's render walk reaches a game
// object through render, which runs its per-frame work, process: the object
// moves, tests its collisions and draws in one call. The tick walk still
// advances its timed state machine and ticks its children; render does not
// draw the children, an object that has some drives them from process.
#include "JovBase.h"

class QroBase : public JovBase {
public:
    QroBase();
    ~QroBase() override;

    void render() override;
    // Once per frame, inside the render pass; nothing by default.
    virtual void process();
};
