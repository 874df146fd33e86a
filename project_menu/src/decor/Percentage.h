#pragma once
// A progress bar: one region of a picture frames the bar, another is the
// fill, shown from its left end to the share of its width that the value
// gives. The fill moves, turns and scales with the bar.
#include <cstdint>

#include "Renderable.h"

class Quad;
class Texture;

class Percentage : public Renderable {
public:
    // frameRegion < 0: the bar has no frame of its own.
    Percentage(Texture* image, std::int32_t frameRegion, std::int32_t fillRegion);
    ~Percentage() override;

    // Stored as given; the fill shows it clamped to 0..1.
    void setValue(float newValue);

    void render() override;
    void updateVisuals() override;

    Texture* pImage = nullptr;  // not owned
    std::int32_t fillRegion = 0;
    float value = 0.0f;
    // A member, not a child: drawn by the bar's render only. Owns its quad.
    Renderable fill;

private:
    Quad* fillQuad = nullptr;  // owned by fill
    const Quad* fillSource = nullptr;
};
