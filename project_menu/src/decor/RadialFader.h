#pragma once
// The transition wipe drawn over every screen: a black square that slides in
// from the lower right to cover the view (level 1) and away again (level 0),
// trailing a soft edge at high detail. The level moves toward its target at
// a fixed rate; whoever wants a fade sets the two.
#include "Renderable.h"
#include "VertexBuffer.h"

class RadialFader : public Renderable {
public:
    // The fade speed, in levels per second: a full fade takes two seconds.
    static constexpr float RATE = 0.5f;

    RadialFader();
    ~RadialFader() override;

    // Moves the level only: no state machine, no children.
    void tick(double t, double dt) override;
    void render() override;

    float level = 0.0f;
    float target = 0.0f;

private:
    VertexBuffer cover{4};
    VertexBuffer edge{4};
};
