#pragma once
// One language's flag on the language question: a click on it chooses the
// language and ends the question; while the mouse is over it, the
// language's own name stands at its right.
#include <cstdint>

#include "Renderable.h"

class LanguageFlag : public Renderable {
public:
    // The region of "languageFlags" with the language's index is the skin.
    explicit LanguageFlag(std::int32_t language);
    ~LanguageFlag() override;

    // Neither the state machine nor children: a flag has none.
    void tick(double t, double dt) override;
    void render() override;

    std::int32_t language;
    bool bHovered = false;
};
