#pragma once
// The local high-score table, drawn live from the settings record every
// frame: name, wave and score of the ten places, the place reached last
// pulsing in green.
#include "ContextMenu.h"
#include "JColor.h"

class MenuButton;

class ContextHighScores : public ContextMenu {
public:
    static constexpr float ROW_TOP = 150.0f;
    static constexpr float ROW_STEP = 30.0f;

    ContextHighScores();
    ~ContextHighScores() override;

    void tickContents(double t, double dt) override;
    void renderContents() override;

    // The pulse colour at a screen time.
    static JColor pulseColor(double t);
    // The colour of a place's row: the pulse for the highlighted place.
    JColor rowColor(int place) const;

    JColor highlightColor{255, 255, 255, 255};
    // "More options...": opens the high-score options screen.
    MenuButton* pOptionsButton = nullptr;
};
