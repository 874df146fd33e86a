#pragma once
// Sends the settings and score record to the web server, which keeps the
// world-wide tables: an explanation, Next starts the upload, the progress
// and the server's reply show in the lines, Finish closes after success.
// After a failed upload Next tries again.
#include "WebScreen.h"

class ContextScoreUpload : public WebScreen {
public:
    ContextScoreUpload();
    ~ContextScoreUpload() override;

    void tickContents(double t, double dt) override;

private:
    void startUpload();
};
