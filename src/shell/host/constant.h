#pragma once
// The game's side of the host bridge: calls the host application by method name and caches its
// answers. Off the device the cached fields answer; in test mode fixed answers.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/host/host.h"

namespace cr {

class Constant : public eng::Component {
public:
    const char* TypeName() const override { return "Constant"; }
    // The first Constant created wins.
    static Constant* Instance() { return eng::InstanceSlot<Constant>::Get(); }

    bool getReward();
    std::string getChannel();
    int getAge();
    int getStatus();
    bool getAdProj();
    int getPlan();
    void changeState(int n);
    // Makes `call` the pending reward; the host runs it through RewardSuccess.
    void openVideo(std::function<void()> call);
    void showTip(const std::string& text);
    void moreGame();
    void clickYS();
    void wuchu();
    void clickKF();
    void exit();
    // Host-to-game message: the rewarded video was watched.
    void RewardSuccess();

    bool isTest = true;
    int nStatus = 0;
    bool bAdProj = true;
    bool bReward = true;
    int nPlan = 0;
    std::string sChannel = "xiaomi";
    int nAge = 8;
    std::function<void()> rewardEvent;

protected:
    void Awake() override;

private:
    bool OnDevice() const;
    // Logs the call and reaches the host.
    eng::HostValue Call(const std::string& method, std::vector<eng::HostValue> args = {});
};

}  // namespace cr
