#pragma once
// A named holder of game data, registered with the facade.
#include <any>
#include <string>

namespace eng::hub {

class Proxy {
public:
    explicit Proxy(std::string name, std::any data = {});
    virtual ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    const std::string& proxyName() const { return proxyName_; }
    std::any& data() { return data_; }
    const std::any& data() const { return data_; }

    // Called by the facade after registering and after removing this proxy.
    virtual void OnRegister();
    virtual void OnRemove();

private:
    std::string proxyName_;
    std::any data_;
};

}  // namespace eng::hub
