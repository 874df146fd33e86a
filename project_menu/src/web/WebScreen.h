#pragma once
// What the pages that talk to the web server share: the option-page frame
// (title, Cancel at the bottom left), a forward button at the bottom right,
// a centred block of status lines, and one request polled once a frame.
//
// A request may be deleted while its worker still runs (the worker holds
// its own share of what it touches): closing a page cancels its request and
// never waits for it.
#include <memory>

#include "OptionPage.h"
#include "WebRequest.h"

class MenuButton;
class MessageViewer;

class WebScreen : public OptionPage {
public:
    explicit WebScreen(int titleId);
    ~WebScreen() override;

    MessageViewer* pMessages = nullptr;
    // Null until the page starts its request.
    std::unique_ptr<WebRequest> pRequest;
    MenuButton* pNextButton = nullptr;

protected:
    // A request to the configured web server, kept as pRequest.
    WebRequest& newRequest(const char* path);
    // The request's state, read once (idle when there is none).
    int pollRequest();
    // The upload pages' account of a final state: the error text and the
    // advice to check the connection, with the forward button enabled again
    // to retry; or the server's reply lines, after which the forward button
    // becomes Finish. Nothing for other states.
    void showUploadResult(int state);
    // A click of the forward button now finishes the page rather than
    // starting (or retrying) the upload.
    bool bUploadDone = false;
    void showReplyLines();
};

// The settings record's product id and version texts, which the crash report
// and the connection test send.
void addProductFieldsFromConfig(WebRequest& request);
