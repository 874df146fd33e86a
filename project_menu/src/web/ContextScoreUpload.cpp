/*
 * Drives the score upload from a single forward button. Each frame polls the request and lets
 * showUploadResult report a final state, which enables the button again and, on success, sets
 * bUploadDone. That flag alone decides whether a click closes the page or sends a new request.
 */
#include "ContextScoreUpload.h"

#include "GameInfo.h"
#include "Global.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuLook.h"
#include "MessageViewer.h"
#include "ScoreUploadRecord.h"
#include "WebServer.h"

using menulook::text;

ContextScoreUpload::ContextScoreUpload() : WebScreen(Language::UPLOADSCORES) {
    pMessages->addMessage(text(Language::UPLOADTEXT1));
    pMessages->addMessage(text(Language::UPLOADTEXT2));
    pMessages->addMessage(text(Language::UPLOADTEXT3));
    addBackButton(Language::CANCEL);
    pNextButton = addForwardButton(Language::NEXT);
}

ContextScoreUpload::~ContextScoreUpload() = default;

void ContextScoreUpload::tickContents(double t, double dtStep) {
    WebScreen::tickContents(t, dtStep);
    showUploadResult(pollRequest());
    if (!pNextButton->wasClicked()) return;
    if (bUploadDone) {
        bFinished = true;
    } else {
        // The first upload, or another try after a failed one (the button
        // is disabled while one runs).
        startUpload();
    }
}

void ContextScoreUpload::startUpload() {
    // Stays disabled until showUploadResult sees a final state, so two uploads cannot overlap.
    pNextButton->bDisabled = true;
    pMessages->addMessage(text(Language::STARTINGDOTS));
    WebRequest& request = newRequest(WEB_PATH_HIGHSCORE_UPLOAD);
    // Copied into the request's body here, before the worker starts.
    const Config::Record record = scoreUploadRecord(pGlobal->config);
    // The size is passed along because the record is binary and can hold zero bytes.
    request.addField(WEB_FIELD_HIGHSCORE_FILE, JString(GAME_NAME) + ".hst",
                     reinterpret_cast<const char*>(record.data()), std::int32_t(record.size()));
    request.send();
}
