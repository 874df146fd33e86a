/*
 * Holds the request and the status lines shared by the web pages. A page calls newRequest, adds
 * its fields and sends, then passes pollRequest's state on each frame to its own handler or to
 * showUploadResult. The request stays in pRequest after it ends, so its error text and reply lines
 * can still be read.
 */
#include "WebScreen.h"

#include <cstring>
#include <string>

#include "Global.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuLook.h"
#include "MessageViewer.h"
#include "WebServer.h"
#include "WebServerSettings.h"

using menulook::text;

WebScreen::WebScreen(int titleId) : OptionPage(text(titleId), false) {
    pMessages = add(new MessageViewer());
    // The block of lines centred on the view.
    pMessages->position = V3(0.0f, -0.5f * float(pMessages->lineCount) * pMessages->lineStep, 0.0f);
}

WebScreen::~WebScreen() = default;

// Settings are read again for each request, so a retry uses the current host and time-outs.
// Assigning pRequest destroys the previous request, and references to it end there.
WebRequest& WebScreen::newRequest(const char* path) {
    const WebServerSettings settings = readWebServerSettings();
    pRequest = std::make_unique<WebRequest>(settings.host, path, settings.limits);
    return *pRequest;
}

int WebScreen::pollRequest() { return pRequest ? pRequest->getState() : WebRequest::STATE_IDLE; }

void WebScreen::showUploadResult(int state) {
    // pRequest is not null in either branch, as pollRequest reports idle without one.
    if (state == WebRequest::STATE_FAILED) {
        pMessages->addMessage(pRequest->getErrorText());
        pMessages->addMessage(text(Language::CHECKCONNECTION));
        pMessages->addMessage(text(Language::FAILED));
        pNextButton->bDisabled = false;
    } else if (state == WebRequest::STATE_DONE) {
        pMessages->addMessage(text(Language::CONNECTED));
        showReplyLines();
        pMessages->addMessage(text(Language::DONEDOT));
        pNextButton->caption = text(Language::FINISH);
        pNextButton->bDisabled = false;
        bUploadDone = true;
    }
}

void WebScreen::showReplyLines() {
    for (const JString& line : pRequest->getLines()) pMessages->addMessage(line);
}

namespace {
// strnlen stops at the field's end, so a text that fills it without a terminator is taken whole.
JString recordText(const char* field, std::size_t size) { return JString(std::string(field, strnlen(field, size))); }
}  // namespace

void addProductFieldsFromConfig(WebRequest& request) {
    const Config& config = pGlobal->config;
    addProductFields(request, recordText(config.gameName, sizeof config.gameName),
                     recordText(config.gameVersion, sizeof config.gameVersion));
}
