#pragma once
// A framed panel with a heading, drawn behind the widgets created after it.
#include "JString.h"
#include "Renderable.h"

class MenuGroup : public Renderable {
public:
    static constexpr int BORDER = 16;
    // The heading stands this far below the top edge.
    static constexpr float TITLE_DROP = 30.0f;

    MenuGroup(float x, float y, float z, const JString& title, float width, float height);
    ~MenuGroup() override;

    void render() override;
    // Where the heading is centred.
    V3 titlePosition() const;

    JString title;
};
