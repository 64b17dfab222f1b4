/*
 * Sends each line to up to three places: stderr, an optional file and a bounded list in memory.
 * The public calls all end in Write, which works on one shared state. There is no locking, so
 * callers on several threads would have to take turns.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace sw {

namespace {

struct LogState {
    std::ofstream file;
    bool echo = true;
    std::vector<Log::Line> captured;
};

// Built on first use, so a line logged during static initialisation already finds it.
LogState& State() {
    static LogState state;
    return state;
}

constexpr size_t kMaxCaptured = 20000;

const char* Prefix(Log::Level level) {
    switch (level) {
    case Log::Level::DEBUG:
        return "[debug] ";
    case Log::Level::INFO:
        return "";
    case Log::Level::WARNING:
        return "[warning] ";
    case Log::Level::ERROR:
        return "[error] ";
    }
    return "";
}

} // namespace

void Log::Debug(const std::string& text) {
    Write(Level::DEBUG, text);
}
void Log::Info(const std::string& text) {
    Write(Level::INFO, text);
}
void Log::Warning(const std::string& text) {
    Write(Level::WARNING, text);
}
void Log::Error(const std::string& text) {
    Write(Level::ERROR, text);
}

void Log::Failure(const std::string& message, const std::string& errorText, const std::string& stackTrace) {
    Write(Level::ERROR, message);
    Write(Level::ERROR, errorText);
    Write(Level::ERROR, stackTrace.empty() ? std::string("  (no stack trace)") : stackTrace);
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    // An open stream refuses a second open, so the old file is closed first.
    if (s.file.is_open()) {
        s.file.close();
    }
    if (!path.empty()) {
        s.file.open(path, std::ios::app);
    }
}

void Log::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

// The list itself, not a copy: a later write or clear can invalidate iterators and references into
// it.
const std::vector<Log::Line>& Log::Captured() {
    return State().captured;
}

void Log::ClearCaptured() {
    State().captured.clear();
}

int Log::CountContaining(const std::string& fragment) {
    int n = 0;
    for (const auto& line : State().captured) {
        if (line.text.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void Log::Write(Level level, const std::string& text) {
    auto& s = State();
    if (s.echo && level != Level::DEBUG) {
        std::cerr << Prefix(level) << text << '\n';
    }
    if (s.file.is_open()) {
        s.file << Prefix(level) << text << '\n';
        // Flushed line by line, so that the file holds the last lines even if the program dies.
        s.file.flush();
    }
    // At 20000 lines the oldest 10000 go at once, which spares moving the whole list on each
    // further write.
    if (s.captured.size() >= kMaxCaptured) {
        s.captured.erase(s.captured.begin(), s.captured.begin() + kMaxCaptured / 2);
    }
    s.captured.push_back({level, text});
}

} // namespace sw
