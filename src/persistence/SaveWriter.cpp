/*
 * Runs save jobs one after another, on a worker thread where there is one, with room for a single
 * waiting job. Start begins a run when none is going and otherwise leaves the job in next, which
 * Run picks up after its current write. Outcomes collect in results until TakeResults or Cancel
 * empties them.
 */
#include "persistence/SaveWriter.h"

#include <exception>
#include <system_error>

namespace sw {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif
} // namespace

SaveWriter::~SaveWriter() {
    Wait();
}

void SaveWriter::Start(std::filesystem::path folder, Files files) {
    Start(std::move(folder), [files = std::move(files)]() mutable { return std::move(files); });
}

void SaveWriter::Start(std::filesystem::path folder, Encoder encode) {
    Job job{std::move(folder), std::move(encode)};
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (running) {
            next = std::move(job);
            return;
        }
        running = true;
    }
    // running turns false just before the thread returns, so this join is short. Without it,
    // assigning to a worker still joinable would end the program.
    if (worker.joinable()) {
        worker.join(); // the previous writes' thread, which has finished
    }
    if (kThreads) {
        try {
            worker = std::thread([this, job = std::move(job)]() mutable { Run(std::move(job)); });
            return;
        } catch (const std::system_error&) {
            // No thread to be had: the write goes on here rather than not at all.
        }
    }
    Run(std::move(job));
}

SaveWriter::Result SaveWriter::Write(const Job& job, bool& stopped) {
    Result result;
    stopped = false;
    try {
        Files files = job.encode();
        SaveFileSet set(job.folder);
        set.SetStepHook(stepHook);
        set.Write(files, &stop);
        result.saved = true;
    } catch (const EncodeFailure& e) {
        result.error = e.what();
        result.encodeMessage = e.message;
        result.encodeTrace = e.trace;
    } catch (const SaveFileSet::Stopped&) {
        stopped = true;
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

void SaveWriter::Run(Job job) {
    for (;;) {
        bool stopped = false;
        Result result = Write(job, stopped);
        std::lock_guard<std::mutex> lock(mutex);
        if (!stopped) {
            results.push_back(std::move(result));
        }
        // Decided under the same lock as Start's test of running: a new job is either seen here in
        // next or finds running false and begins its own run, so none is left behind.
        if (!next || stop) {
            next.reset();
            running = false;
            finished.notify_all();
            return;
        }
        job = std::move(*next);
        next.reset();
    }
}

bool SaveWriter::InFlight() const {
    std::lock_guard<std::mutex> lock(mutex);
    return running;
}

std::vector<SaveWriter::Result> SaveWriter::TakeResults() {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<Result> r = std::move(results);
    results.clear();
    return r;
}

void SaveWriter::Wait() {
    {
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [this] { return !running; });
    }
    if (worker.joinable()) {
        worker.join();
    }
}

void SaveWriter::Cancel() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        next.reset();
        // With next already empty, Run ends after the current write, which gives up if its switch
        // is not yet committed.
        stop = true;
    }
    Wait();
    std::lock_guard<std::mutex> lock(mutex);
    // Cleared only once the write has ended; left set, it would stop later writes too.
    stop = false;
    results.clear();
}

} // namespace sw
