#pragma once
// One string in a quad font at a position: it may wait, fade in, stay for a
// duration, fade out and then mark itself for deletion by its owner's walk.
#include <cstdint>

#include "JColor.h"
#include "JString.h"
#include "Renderable.h"

class FontQuad;

class RenderableText : public Renderable {
public:
    RenderableText(float x, float y, float z, const JString& text, FontQuad* font, JColor color);
    ~RenderableText() override;

    // Starts the cycle again from the delay; the alpha stays as it is.
    void setText(const JString& newText, double newDuration, double newDelay);
    // Fades out from now and then ends; nothing for an empty text.
    void startFadeOut();

    // Neither the state machine nor the children advance.
    void tick(double t, double dt) override;
    void render() override;

    bool bDeleteWhenDone = true;
    bool bShadow = true;
    double delay = 0.0;
    double duration = 999999.0;
    double fadeIn = 0.0;
    double fadeOut = 0.0;
    std::int32_t alignment = 5;
    FontQuad* pFont = nullptr;  // not owned
    JString text;
    double elapsed = 0.0;
};
