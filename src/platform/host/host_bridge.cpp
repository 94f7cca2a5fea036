/*
 * Turns loosely typed host answers into an int, a bool or text, and passes host messages on to the
 * game's receiver. The int and bool readers return the caller's fallback when a value has no clear
 * reading.
 */
#include "platform/host/host_bridge.h"

#include <charconv>

#include "platform/core/log.h"

namespace eng {

int HostInt(const HostValue& value, int fallback) {
    if (auto* i = std::get_if<int>(&value)) return *i;
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&value)) {
        int parsed = 0;
        auto [end, err] = std::from_chars(s->data(), s->data() + s->size(), parsed);
        // The whole text must be a number that fits an int: "12" gives 12, while "12px", "+5" and
        // an overflowing number give the fallback.
        if (err == std::errc() && end == s->data() + s->size() && !s->empty()) return parsed;
    }
    return fallback;
}

bool HostBool(const HostValue& value, bool fallback) {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* i = std::get_if<int>(&value)) return *i != 0;
    if (auto* s = std::get_if<std::string>(&value)) {
        // Just these four exact texts count; "True" or "2" gives the fallback, although the int 2
        // reads as true.
        if (*s == "true" || *s == "1") return true;
        if (*s == "false" || *s == "0") return false;
    }
    return fallback;
}

std::string HostText(const HostValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return {};
}

void HostBridge::SendToGame(const std::string& method, const std::string& arg) {
    if (!receiver_) {
        LogWarning("Host message " + method + " dropped: the game has no receiver");
        return;
    }
    // A copy: the receiver may replace itself while it runs.
    HostReceiver receiver = receiver_;
    receiver(method, arg);
}

}  // namespace eng
