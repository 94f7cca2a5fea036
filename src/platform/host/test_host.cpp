/*
 * Records each call before answering it, then looks for a handler and after that for a fixed
 * answer, so a handler hides an answer set for the same method.
 */
#include "platform/host/test_host.h"

#include <algorithm>

namespace eng {

HostValue TestHost::Call(const std::string& method, const std::vector<HostValue>& args) {
    // Recorded first, so a handler that asks for CallCount already finds its own call included.
    calls_.push_back({method, args});
    if (auto h = handlers_.find(method); h != handlers_.end()) {
        Handler handler = h->second;  // a copy: the handler may replace itself
        return handler(args);
    }
    if (auto a = answers_.find(method); a != answers_.end()) return a->second;
    return {};
}

void TestHost::SetAnswer(const std::string& method, HostValue answer) {
    answers_[method] = std::move(answer);
}

void TestHost::SetHandler(const std::string& method, Handler handler) {
    // An empty handler removes the entry, which lets the fixed answer show through again.
    if (handler)
        handlers_[method] = std::move(handler);
    else
        handlers_.erase(method);
}

int TestHost::CallCount(std::string_view method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.method == method; }));
}

}  // namespace eng
