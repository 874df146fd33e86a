/*
 * Runs the offer to upload the files a crash left behind. The constructor builds the messages and
 * buttons, onActivate enables the buttons to suit the network configuration, and tickContents
 * polls the request and reacts to clicks. startUpload gathers the files into one request and sends
 * it. Deletion waits for the destructor, which decides from the flags set while the screen was
 * open.
 */
#include "ContextErrorReport.h"

#include <climits>
#include <vector>

#include "ContextManager.h"
#include "ContextNetworkWizard1.h"
#include "FileManager.h"
#include "FileStream.h"
#include "Global.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuButtonQuit.h"
#include "MenuLook.h"
#include "MessageViewer.h"
#include "Platform.h"
#include "WebServer.h"

using menulook::text;

namespace {

// Pairs the form field a file is sent in with the function that gives its path, called at the
// moment the path is needed.
struct CrashFile {
    const char* field;
    JString (*path)();
};

// The upload and the deletion both walk this table, so an entry added here is also deleted
// afterwards.
const CrashFile CRASH_FILES[] = {
    {WEB_FIELD_CRASH_LOG, &Config::getCRASHLOGfile},
    {WEB_FIELD_CRASH_SCREENSHOT, &Config::getCRASHSCREENSHOTfile},
    {WEB_FIELD_CRASH_NET_TRAFFIC, &Config::getCRASHNETTRAFFICfile},
};

// The whole file; false when it cannot be read (gone since it was found).
bool readDiskFile(const JString& path, std::vector<char>& bytes) {
    FileStream file(path, FileStream::FILE_READ);
    if (!file.bOk || file.size < 0) return false;
    bytes.resize(std::size_t(file.size));
    // An empty file succeeds without a read call, while a short read counts as a failure.
    return bytes.empty() || file.read(bytes.data(), std::int32_t(bytes.size())) == std::int32_t(bytes.size());
}

// Replaces the first %s alone; a text without one comes back unchanged.
JString replacePlaceholder(JString text, const JString& value) {
    const std::size_t at = text.find("%s");
    if (at != JString::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

bool ContextErrorReport::isCrashLogPresent() { return FileManager::fileExistsDisk(Config::getCRASHLOGfile()); }

ContextErrorReport::ContextErrorReport() : WebScreen(Language::ERRORREPORTTITLE) {
    bCloseOnEscape = false;
    pMessages->addMessage(text(Language::ERRORREPORTINTRO1));
    pMessages->addMessage(text(Language::ERRORREPORTINTRO2));
    pMessages->addMessage(text(Language::ERRORREPORTINTRO3));
    pCancelButton = addBackButton(Language::CANCEL);
    pNextButton = addForwardButton(Language::NEXT);
    if (!pGlobal->config.bNetworkConfigured) {
        pMessages->addMessage(JString());
        pMessages->addMessage(text(Language::ERRORREPORTWIZARD1));
        pMessages->addMessage(text(Language::ERRORREPORTWIZARD2));
        pWizardButton = add(new MenuButton(0.0f, -menulook::halfViewHeight() + 50.0f, 0.0f,
                                           text(Language::NETWORKWIZARDDOTS), JString()));
    }
}

ContextErrorReport::~ContextErrorReport() {
    pRequest.reset();
    // Read now: the wizard may have set it while the screen was open.
    if (pGlobal->config.bNetworkConfigured && (bUploadDone || bDeclined)) {
        // The whole table is walked, including a file that the upload had to skip.
        for (const CrashFile& file : CRASH_FILES) deleteFile(file.path());
    }
}

void ContextErrorReport::onActivate(bool bFirst) {
    WebScreen::onActivate(bFirst);
    // Once the upload has started the buttons follow the upload alone.
    if (pRequest) return;
    // Done whatever bFirst says, so a configuration made in the wizard enables Next and disables
    // the wizard button when this screen is activated again.
    const bool bConfigured = pGlobal->config.bNetworkConfigured;
    pNextButton->bDisabled = !bConfigured;
    if (pWizardButton != nullptr) pWizardButton->bDisabled = bConfigured;
}

void ContextErrorReport::tickContents(double t, double dtStep) {
    WebScreen::tickContents(t, dtStep);
    // The poll comes before the click handling, so the clicks below act on the state it leaves.
    showUploadResult(pollRequest());
    if (pWizardButton != nullptr && pWizardButton->wasClicked()) {
        pGlobal->contextManager->pushContext(new ContextNetworkWizard1());
    }
    if (pNextButton->wasClicked()) {
        // Next has two roles: it starts or repeats the upload until one has succeeded, and after
        // that it closes the screen.
        if (bUploadDone) {
            bFinished = true;
        } else {
            startUpload();
        }
    }
    // A cancel while a request exists is not a refusal, so the files then stay unless the upload
    // succeeded.
    if (pCancelButton->wasClicked() && !pRequest) bDeclined = true;
}

void ContextErrorReport::startUpload() {
    // Both buttons are locked before anything is sent, so a further click cannot start a second
    // upload.
    pNextButton->bDisabled = true;
    if (pWizardButton != nullptr) pWizardButton->bDisabled = true;
    WebRequest& request = newRequest(WEB_PATH_CRASH_REPORT);
    addProductFieldsFromConfig(request);
    std::int64_t total = 0;
    std::vector<char> bytes;
    for (const CrashFile& file : CRASH_FILES) {
        const JString path = file.path();
        // A missing or unreadable file is left out and the others still go.
        if (!FileManager::fileExistsDisk(path) || !readDiskFile(path, bytes)) continue;
        request.addField(file.field, path, bytes.data(), std::int32_t(bytes.size()));
        total += std::int64_t(bytes.size());
    }
    // The total is summed in 64 bits and capped for the int passed to formatNumber; the cap
    // affects the displayed figure, not the data sent.
    const int shown = total > INT_MAX ? INT_MAX : int(total);
    pMessages->addMessage(replacePlaceholder(text(Language::ERRORREPORTUPLOADING), pGlobal->formatNumber(shown)));
    pMessages->addMessage(text(Language::ERRORREPORTPLEASEWAIT));
    request.send();
}
