#pragma once

#include "persistence/SaveFileSet.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace sw {

// Writes save sets off the frame: the files' writing and flushing take tens of milliseconds on a
// real disk, far more than a frame has. One write at a time runs on a thread of its own through the
// file set's atomic switch, and counts as done only once its files are switched in. A set handed
// over while one is being written waits for it and replaces any set still waiting, so the folder
// always ends with the newest. Where no thread can be started (a browser build without threads)
// the write runs on the caller instead.
//
// Every member is called from one thread, the game's; only the writes run on the other.
class SaveWriter {
public:
    using Files = std::array<std::vector<uint8_t>, 3>;

    struct Result {
        bool saved = false;
        std::string error; // why not, when not saved
        // When the files' bytes could not be made: the message to log before the error, and where
        // it was met (the writing thread logs nothing itself).
        std::string encodeMessage;
        std::string encodeTrace;
    };

    // Makes the files' bytes on the writing thread, so that the frame only gathers the records;
    // throws EncodeFailure when a record cannot be encoded.
    using Encoder = std::function<Files()>;
    struct EncodeFailure : std::runtime_error {
        EncodeFailure(std::string message_, const std::string& error, std::string trace_)
            : std::runtime_error(error), message(std::move(message_)), trace(std::move(trace_)) {}
        std::string message;
        std::string trace;
    };

    SaveWriter() = default;
    // Waits for the writes handed over: a save the game took is never cut off at quitting.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands `files` over to be written into `folder`.
    void Start(std::filesystem::path folder, Files files);
    // Hands over the making of the files as well.
    void Start(std::filesystem::path folder, Encoder encode);
    // Whether a set is being written or waits to be.
    bool InFlight() const;
    // The outcomes of the writes finished since the last call, in their order.
    std::vector<Result> TakeResults();
    // Returns once every set handed over is written (or failed).
    void Wait();
    // Drops the set waiting, stops the one being written before its switch if it has not reached
    // it yet, waits for it and drops the outcomes: whatever the folder holds next, none of these
    // writes replaces it afterwards.
    void Cancel();
    // Whether Cancel waits for the write in flight (tests hold a write at a step until then).
    bool CancelRequested() const { return stop.load(); }

    // Given to the file set of every write, called on the writing thread (tests).
    void SetStepHook(SaveFileSet::StepHook hook) { stepHook = std::move(hook); }

private:
    struct Job {
        std::filesystem::path folder;
        Encoder encode;
    };
    // The writing thread: writes the job, then the ones handed over meanwhile.
    void Run(Job job);
    Result Write(const Job& job, bool& stopped);

    mutable std::mutex mutex;
    std::condition_variable finished;
    bool running = false;        // guarded by mutex
    std::optional<Job> next;     // guarded by mutex
    std::vector<Result> results; // guarded by mutex
    std::atomic<bool> stop{false};
    std::thread worker;
    SaveFileSet::StepHook stepHook;
};

} // namespace sw
