/*
 * Drives the alpha of a skinned Renderable from elapsed time: tick counts delay down, then picks
 * fade-in, full or fade-out, and render draws nothing until delay is spent.
 */
#include "RenderableTimed.h"

RenderableTimed::RenderableTimed() = default;

RenderableTimed::~RenderableTimed() = default;

void RenderableTimed::tick(double t, double dt) {
    JovBase::tick(t, dt);
    if (delay > 0.0) {
        delay -= dt;
        if (delay > 0.0) return;
    }
    if (!(duration > elapsed)) {
        bDeletePending = 1;
        return;
    }
    elapsed += dt;
    double f;
    if (fadeIn > 0.0 && fadeIn > elapsed) {
        f = elapsed / fadeIn;
    } else if (fadeOut > 0.0 && elapsed > duration - fadeOut) {
        f = (duration - elapsed) / fadeOut;
    } else {
        color.alpha = 255;
        return;
    }
    const float fraction = static_cast<float>(f);
    int alpha;
    // elapsed is not capped at duration, so the last step can overshoot: elapsed 5.1 of 5 with
    // fadeOut 1 gives -0.1, drawn as 0.
    if (fraction < 0.0f)
        alpha = 0;
    else if (fraction > 1.0f)
        alpha = 255;
    else
        alpha = static_cast<int>(fraction * 255.0f);
    color.alpha = static_cast<std::uint8_t>(alpha);
}

void RenderableTimed::render() {
    if (delay <= 0.0) Renderable::render();
}
