#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sw {

// The debug log: lines to stderr and to a log file in the data folder. Tests capture the lines.
class Log {
public:
    // DEBUG lines are for the log file only: routine events (a retried map, a singleton made) that
    // would clutter every run's output.
    enum class Level { DEBUG, INFO, WARNING, ERROR };

    struct Line {
        Level level;
        std::string text;
    };

    static void Debug(const std::string& text);
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);

    // The failure form used at the persistence and social boundaries: the fixed message, then the
    // error text and a stack trace as two further lines.
    static void Failure(const std::string& message, const std::string& errorText,
                        const std::string& stackTrace = "");

    // Opens (appends to) the log file; an empty path closes it.
    static void SetFile(const std::string& path);
    // Off by default in tests so that expected errors do not clutter the output.
    static void SetEchoToStderr(bool echo);

    // Every line written since the last call to ClearCaptured (kept in memory, bounded).
    static const std::vector<Line>& Captured();
    static void ClearCaptured();
    static int CountContaining(const std::string& fragment);

private:
    static void Write(Level level, const std::string& text);
};

} // namespace sw
