#include "platform/prefs/prefs_store.h"

#include <charconv>

namespace eng::prefs {

std::string FormatFloat(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    float v = 0;
    auto res = std::from_chars(text.data(), end, v);
    if (res.ec != std::errc() || res.ptr != end) return false;
    out = v;
    return true;
}

}  // namespace eng::prefs
