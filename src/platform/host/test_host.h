#pragma once
// A host for tests: records every call, answers what the test scripted, and lets the test send
// host-to-game messages.
#include <map>
#include <string_view>

#include "platform/host/host_bridge.h"

namespace eng {

struct HostCall {
    std::string method;
    std::vector<HostValue> args;
};

class TestHost : public HostBridge {
public:
    using Handler = std::function<HostValue(const std::vector<HostValue>& args)>;

    explicit TestHost(HostSettings settings = {}, bool onDevice = false)
        : settings_(std::move(settings)), onDevice_(onDevice) {}

    bool IsOnDevice() const override { return onDevice_; }
    void SetOnDevice(bool onDevice) { onDevice_ = onDevice; }
    const HostSettings& settings() const override { return settings_; }
    void SetSettings(HostSettings settings) { settings_ = std::move(settings); }

    // Records the call; answers the method's handler, else its scripted answer, else nothing.
    HostValue Call(const std::string& method, const std::vector<HostValue>& args = {}) override;
    void SetAnswer(const std::string& method, HostValue answer);
    // For answers that depend on the arguments or that send messages back during the call.
    void SetHandler(const std::string& method, Handler handler);

    // Sends a host-to-game message now.
    void Deliver(const std::string& method, const std::string& arg = {}) { SendToGame(method, arg); }

    const std::vector<HostCall>& calls() const { return calls_; }
    int CallCount(std::string_view method) const;
    void ClearCalls() { calls_.clear(); }

private:
    HostSettings settings_;
    bool onDevice_;
    std::vector<HostCall> calls_;
    std::map<std::string, HostValue, std::less<>> answers_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace eng
