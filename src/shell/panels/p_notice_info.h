#pragma once
// Body of the "showPanel" and "hidePanel" notifications.
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace cr {

struct PNoticeInfo {
    std::string megName;             // panel name
    std::function<void()> callback;  // optional
    std::vector<std::any> args;      // copied from the caller's arguments; may be empty

    PNoticeInfo() = default;
    PNoticeInfo(std::string name, std::function<void()> cb, std::vector<std::any> a = {})
        : megName(std::move(name)), callback(std::move(cb)), args(std::move(a)) {}
};

}  // namespace cr
