/*
 * Keeps log lines in a bounded list with a read position for TakeNew, and echoes each line to
 * standard error when asked.
 */
#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/context.h"

namespace eng {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    // Keep memory bounded in long runs: drop the oldest half once the buffer is large.
    constexpr size_t kMax = 20000;
    if (lines_.size() > kMax) {
        size_t drop = kMax / 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(drop));
        // taken_ counts from the front, so it shifts with the erased lines: at 20001 lines the
        // first 10000 go, and a position of 15000 becomes 5000. Below 10000 it becomes 0, and
        // TakeNew never returns the unread lines that were dropped.
        taken_ = taken_ > drop ? taken_ - drop : 0;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    if (echo_)
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
}

std::vector<LogLine> Log::TakeNew() {
    std::vector<LogLine> out(lines_.begin() + static_cast<long>(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

bool Log::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogInfo(std::string_view text) {
    Context::Current().log().Info(text);
}
void LogWarning(std::string_view text) {
    Context::Current().log().Warning(text);
}
void LogError(std::string_view text) {
    Context::Current().log().Error(text);
}

}  // namespace eng
