/*
 * Collects form fields and raw bytes into a request body, sends it from a worker thread and hands
 * the outcome back through one atomic state. All of it sits in a shared Job: send closes the body,
 * marks the job busy and gives the worker its own reference, and run stores the outcome once its
 * results are written. The worker reads the body without a lock, so the body must not change after
 * send, which is why appendBody refuses once bSent is set.
 */
#include "WebRequest.h"

#include "HttpCancel.h"
#include "HttpReply.h"
#include "WebWorkers.h"

namespace {

constexpr char BOUNDARY[] = "---------------------------7d33992b80330";
constexpr char INVALID_REPLY[] = "Invalid reply from the web server (not HTTP)";

// A quote or a line end would end the part's header early.
JString headerSafe(JString text) {
    // Replaces one character for one, so the length stays the same: a"b becomes a_b.
    for (char& c : text) {
        if (c == '"' || c == '\r' || c == '\n') c = '_';
    }
    return text;
}

JString baseName(const JString& path) {
    // Both separators count, whatever the platform: C:\maps/a.sav gives a.sav, and a path that
    // ends in a separator gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == JString::npos ? path : JString(path.substr(slash + 1));
}

}  // namespace

struct WebRequest::Job {
    JString host;
    JString path;
    HttpLimits limits;
    JString body;
    bool bHasBody = false;
    std::shared_ptr<HttpCancel> cancel = std::make_shared<HttpCancel>();
    // The worker writes the results before it stores failed or done (release);
    // the screen reads them after loading that state (acquire).
    std::atomic<int> state{STATE_IDLE};
    JString errorText;
    JString replyText;
    std::vector<JString> lines;
};

WebRequest::WebRequest(const JString& host, const JString& path, const HttpLimits& limits)
    : job(std::make_shared<Job>()) {
    job->host = host;
    job->path = path;
    job->limits = limits;
}

WebRequest::~WebRequest() {
    // Nobody is left to see the result: the worker stops at once instead of
    // holding its connection until the server or a time-out ends it.
    if (bSent) job->cancel->cancel();
}

void WebRequest::appendBody(const char* data, std::int32_t length) {
    // A length of zero passes: it adds no bytes but still sets bHasBody, which turns the request
    // into a POST.
    if (bSent || length < 0) return;
    job->body.append(data, static_cast<std::size_t>(length));
    job->bHasBody = true;
}

void WebRequest::addField(const JString& name, const JString& fileName, const char* data, std::int32_t length) {
    // The leading line break belongs to the delimiter, not to the data before it, so the previous
    // part ends exactly at its own last byte.
    JString head = "\r\n--";
    head += BOUNDARY;
    head += "\r\nContent-Disposition: form-data; name=\"" + headerSafe(name) + "\"";
    if (!fileName.empty()) {
        head += "; filename=\"" + headerSafe(baseName(fileName)) + "\"\r\nContent-Type: application/octet-stream";
    }
    head += "\r\n\r\n";
    appendBody(head.data(), static_cast<std::int32_t>(head.size()));
    appendBody(data, length);
}

void WebRequest::send() {
    if (bSent) return;
    if (job->bHasBody) {
        const JString closing = JString("\r\n--") + BOUNDARY + "--\r\n";
        // Has to come before bSent is set, or appendBody would drop the closing boundary.
        appendBody(closing.data(), static_cast<std::int32_t>(closing.size()));
    }
    bSent = true;
    // Stored before the thread starts: a fast worker could otherwise finish first and have its
    // result overwritten with busy.
    job->state.store(STATE_BUSY, std::memory_order_release);
    std::shared_ptr<Job> shared = job;
    const int result = startWebWorker(job->cancel, [shared] { run(*shared); });
    if (result != 0) {
        // No worker exists on this path, so writing the job from this thread races with nothing.
        job->errorText = format("Error creating thread (result=%d)", result);
        job->state.store(STATE_FAILED, std::memory_order_release);
    }
}

int WebRequest::getState() {
    const int state = job->state.load(std::memory_order_acquire);
    // Only an end result is exchanged for idle; swapping unconditionally would also wipe busy
    // while the worker still runs.
    if (state != STATE_FAILED && state != STATE_DONE) return state;
    return job->state.exchange(STATE_IDLE, std::memory_order_acq_rel);
}

void WebRequest::run(Job& job) {
    const JString url = job.host + job.path;
    HttpRequestInfo info;
    info.limits = job.limits;
    info.cancel = job.cancel.get();
    HttpResponse response;
    if (job.bHasBody) {
        info.extraHeader = JString("Content-Type: multipart/form-data; boundary=") + BOUNDARY;
        info.body = job.body.data();
        info.bodyLength = static_cast<std::int32_t>(job.body.size());
        response = http_request(url.c_str(), &info, HTTP_POST, HTTP_NO_FORM_TYPE | HTTP_KEEP_HEADER);
    } else {
        response = http_request(url.c_str(), &info, HTTP_GET, HTTP_KEEP_HEADER);
    }

    int outcome = STATE_FAILED;
    if (response.failed()) {
        job.errorText = format("Request failed (error %d:%s)", response.errorNumber, response.errorText.c_str());
    } else if (response.statusCode.empty() || !isHttpStatusLine(response.headerCopy)) {
        // Whatever answered is no web server (or the reply was cut before its
        // header ended): there is no status to report.
        job.errorText = INVALID_REPLY;
    } else {
        const int status = stringToInt(response.statusCode);
        // Only 2xx counts as done: a 204 without a body succeeds with no lines, while a 302 that
        // arrives here is reported as a failure.
        if (status >= 200 && status <= 299) {
            if (response.length > 0) {
                job.replyText = response.data.c_str();
                // Lines are taken out of a copy, so replyText keeps the whole reply.
                JString rest = job.replyText;
                while (!rest.empty()) job.lines.push_back(extractLine(rest));
            }
            outcome = STATE_DONE;
        } else {
            job.errorText = format("Failed with HTTP status code %s (%s)", response.statusCode.c_str(),
                                   response.reasonPhrase.c_str());
        }
    }
    job.state.store(outcome, std::memory_order_release);
}

const JString& WebRequest::getErrorText() const { return job->errorText; }
const JString& WebRequest::getReplyText() const { return job->replyText; }
const std::vector<JString>& WebRequest::getLines() const { return job->lines; }
const JString& WebRequest::getBody() const { return job->body; }
