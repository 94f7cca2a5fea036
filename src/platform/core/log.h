#pragma once
// The engine log: lines kept in memory (for tests and the automation driver) and written to
// standard error.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void Write(LogLevel level, std::string_view text);
    void Info(std::string_view t) { Write(LogLevel::Info, t); }
    void Warning(std::string_view t) { Write(LogLevel::Warning, t); }
    void Error(std::string_view t) { Write(LogLevel::Error, t); }

    const std::vector<LogLine>& lines() const { return lines_; }
    // Lines written since the last call (the driver's `log` command).
    std::vector<LogLine> TakeNew();
    bool Contains(std::string_view fragment) const;
    void SetEcho(bool toStderr) { echo_ = toStderr; }

private:
    std::vector<LogLine> lines_;
    size_t taken_ = 0;
    bool echo_ = true;
};

const char* ToString(LogLevel level);

// Shorthands writing to the current context's log.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

}  // namespace eng
