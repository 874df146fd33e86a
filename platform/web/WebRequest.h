#pragma once
// One upload to the web server, carried out in the background: the screen
// adds form fields, sends, and polls the state once a frame while the
// request runs the blocking HTTP client on a worker thread of its own.
//
// The worker shares ownership of everything it touches, so a screen may
// delete its request at any time, busy or not: deleting a busy request
// cancels it (its connection closes at once) and the worker ends on its own,
// touching nothing but what it owns.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "HttpClient.h"
#include "JString.h"

class WebRequest {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_BUSY = 1;
    static constexpr int STATE_FAILED = 2;
    static constexpr int STATE_DONE = 3;

    // host may carry a port ("host:port"); path begins with "/".
    WebRequest(const JString& host, const JString& path, const HttpLimits& limits = HttpLimits());
    virtual ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // One form part; an empty file name makes a plain value. Only the file
    // name's last component is sent, never the folders above it. Ignored
    // once the request is sent.
    void addField(const JString& name, const JString& fileName, const char* data, std::int32_t length);
    // Raw bytes at the end of the body; ignored once the request is sent.
    void appendBody(const char* data, std::int32_t length);
    // Closes the body and starts the worker: a GET without fields, a
    // multipart POST with them. Only the first call does anything.
    void send();

    // The state; a failed or done result is returned once, the state going
    // back to idle in the same step.
    int getState();

    // Valid once getState has returned failed or done.
    const JString& getErrorText() const;
    const JString& getReplyText() const;
    const std::vector<JString>& getLines() const;

    const JString& getBody() const;

    // Carries out a request on the calling thread; the worker's body.
    struct Job;
    static void run(Job& job);

private:
    std::shared_ptr<Job> job;
    bool bSent = false;
};
