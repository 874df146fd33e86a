#pragma once
// The worker threads of the web requests. Each runs one blocking request;
// nothing waits for it while the program runs, but at shutdown every running
// request is cancelled (its socket closed at its next wait) and its worker
// joined, within a bounded time.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

class HttpCancel;

// Runs work on a new worker thread; cancel is signalled at shutdown. 0 when
// the thread started, else the system's result code.
int startWebWorker(std::shared_ptr<HttpCancel> cancel, std::function<void()> work);

// Workers that have not finished their work yet.
std::size_t runningWebRequests();

// Cancels every running request and joins the workers that end within the
// time-out; returns how many still run (left to end on their own: they own
// everything they touch).
std::size_t shutdownWebRequests(std::chrono::milliseconds timeout);
