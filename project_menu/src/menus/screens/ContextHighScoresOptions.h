#pragma once
// Behind the high-score table's "More options...": the world-wide tables in
// the browser (the game closes first), the upload of the local table (through
// the network wizard while the network is not configured), and a reset of
// the local table after a Yes/No question.
#include "ContextMenu.h"

class MenuButton;
class MenuButtonURL;

class ContextHighScoresOptions : public ContextMenu {
public:
    ContextHighScoresOptions();
    ~ContextHighScoresOptions() override;

    void tickContents(double t, double dt) override;

    // The page of the world-wide tables on the configured web server.
    static JString worldWideScoresAddress();

    MenuButtonURL* pWorldWideButton = nullptr;
    MenuButton* pResetButton = nullptr;
    MenuButton* pUploadButton = nullptr;
};
