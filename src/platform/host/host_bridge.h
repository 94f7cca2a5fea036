#pragma once
// The bridge to the host application the game runs inside: the game calls host methods by name,
// and the host calls back into the game with messages (for example "RewardSuccess" once a rewarded
// video was watched).
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using HostValue = std::variant<std::monostate, bool, int, std::string>;

// Lenient readers of host answers: hosts differ in whether numbers and flags come as ints,
// bools or texts.
int HostInt(const HostValue& value, int fallback = 0);
bool HostBool(const HostValue& value, bool fallback = false);
// Any answer as text (empty for no answer); also used for log lines.
std::string HostText(const HostValue& value);

// The desktop host's answers, from command-line settings.
struct HostSettings {
    std::string channel = "xiaomi";
    bool testMode = false;
    int age = 8;
    bool reward = true;
    float videoSeconds = 0;  // > 0: the video stand-in lasts this long (unscaled) before the reward
    std::string serviceEmail = "support@cardrunner.example";
};

// Receives host-to-game messages: method name and text argument.
using HostReceiver = std::function<void(const std::string& method, const std::string& arg)>;

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // True only for a real phone host.
    virtual bool IsOnDevice() const = 0;
    virtual const HostSettings& settings() const = 0;
    virtual HostValue Call(const std::string& method, const std::vector<HostValue>& args = {}) = 0;

    void SetReceiver(HostReceiver receiver) { receiver_ = std::move(receiver); }
    bool hasReceiver() const { return static_cast<bool>(receiver_); }

protected:
    // Delivers a message to the game's receiver now; without a receiver it is logged and dropped.
    void SendToGame(const std::string& method, const std::string& arg = {});

private:
    friend void InstallHost(std::unique_ptr<HostBridge> host);
    HostReceiver receiver_;
};

}  // namespace eng
