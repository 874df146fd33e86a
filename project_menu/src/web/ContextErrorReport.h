#pragma once
// Offered at the start after a fatal error: uploads the crash files (the
// log copy, the screenshot and, when present, the traffic file) to the web
// server, sending the player through the network wizard first when the
// network has not been configured.
//
// The files go once they are dealt with: after a successful upload, or when
// the player turned the offer down with the network configured. A failed
// upload can be tried again with Next; one that never succeeded, or a player
// who could not upload yet, keeps them for the next start.
#include <cstdint>

#include "WebScreen.h"

class MenuButtonQuit;

class ContextErrorReport : public WebScreen {
public:
    ContextErrorReport();
    ~ContextErrorReport() override;

    void onActivate(bool bFirst) override;
    void tickContents(double t, double dt) override;

    // The crash log decides alone; the other files may be missing.
    static bool isCrashLogPresent();

    // Null when the network was configured at construction.
    MenuButton* pWizardButton = nullptr;
    MenuButtonQuit* pCancelButton = nullptr;

private:
    void startUpload();

    bool bDeclined = false;
};
