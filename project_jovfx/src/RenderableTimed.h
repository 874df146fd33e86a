#pragma once
// A Renderable drawn with its skin that waits, fades in, stays, fades out
// and then marks itself for deletion by its owner's walk.
#include "Renderable.h"

class RenderableTimed : public Renderable {
public:
    RenderableTimed();
    ~RenderableTimed() override;

    void tick(double t, double dt) override;
    void render() override;

    double delay = 0.0;
    double duration = 999999.0;
    double fadeIn = 0.0;
    double fadeOut = 0.0;
    double elapsed = 0.0;
};
