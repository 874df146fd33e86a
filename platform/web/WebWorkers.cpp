#include "WebWorkers.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

#include "HttpCancel.h"

namespace {

struct Worker {
    std::thread thread;
    std::shared_ptr<HttpCancel> cancel;
    bool bFinished = false;
};

struct Registry {
    std::mutex mutex;
    std::condition_variable finished;
    std::list<Worker> workers;

    // Takes the finished workers out of the list, to be joined without the lock.
    std::list<Worker> takeFinished() {
        std::list<Worker> done;
        for (auto it = workers.begin(); it != workers.end();) {
            auto next = std::next(it);
            if (it->bFinished) done.splice(done.end(), workers, it);
            it = next;
        }
        return done;
    }
};

// Never destroyed: a worker still running when the program ends must find
// it in place, whatever order the statics go in.
Registry& registry() {
    static Registry* const instance = new Registry();
    return *instance;
}

void joinAll(std::list<Worker>& done) {
    for (Worker& worker : done) worker.thread.join();
}

}  // namespace

int startWebWorker(std::shared_ptr<HttpCancel> cancel, std::function<void()> work) {
    Registry& workers = registry();
    std::list<Worker> done;
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(workers.mutex);
        done = workers.takeFinished();
        workers.workers.emplace_back();
        Worker* worker = &workers.workers.back();
        worker->cancel = std::move(cancel);
        try {
            // The lock is held until the thread object is stored, so the worker
            // cannot mark itself finished before it is in the list.
            worker->thread = std::thread([worker, job = std::move(work)]() mutable {
                job();
                // Whatever the job owned goes before the worker counts as finished.
                job = nullptr;
                Registry& all = registry();
                std::lock_guard<std::mutex> finishLock(all.mutex);
                worker->bFinished = true;
                all.finished.notify_all();
            });
        } catch (const std::system_error& error) {
            workers.workers.pop_back();
            result = error.code().value();
            if (result == 0) result = -1;
        }
    }
    joinAll(done);
    return result;
}

std::size_t runningWebRequests() {
    Registry& workers = registry();
    std::lock_guard<std::mutex> lock(workers.mutex);
    std::size_t count = 0;
    for (const Worker& worker : workers.workers) count += worker.bFinished ? 0 : 1;
    return count;
}

std::size_t shutdownWebRequests(std::chrono::milliseconds timeout) {
    Registry& workers = registry();
    std::list<Worker> done;
    std::size_t stillRunning = 0;
    {
        std::unique_lock<std::mutex> lock(workers.mutex);
        for (Worker& worker : workers.workers) {
            if (worker.cancel) worker.cancel->cancel();
        }
        auto allFinished = [&workers] {
            for (const Worker& worker : workers.workers) {
                if (!worker.bFinished) return false;
            }
            return true;
        };
        workers.finished.wait_for(lock, timeout, allFinished);
        done = workers.takeFinished();
        stillRunning = workers.workers.size();
    }
    joinAll(done);
    return stillRunning;
}
