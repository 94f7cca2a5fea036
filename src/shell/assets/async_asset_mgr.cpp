/*
 * Turns asset requests into entries of a map from text key to shared load handle, and attaches the
 * callbacks to that handle. A request looks its key up first and asks the loader only on a miss.
 * Failure handling is owned by the context's root, so it still runs when the requester has been
 * destroyed. A successful entry stays in the map until it is released.
 */
#include "shell/assets/async_asset_mgr.h"

#include "platform/core/context.h"
#include "platform/core/log.h"

namespace cr {

namespace {

AssetLoader& Loader() {
    return eng::Context::Current().Service<AssetLoader>();
}

// The manager's own rules run whoever asked: they belong to the run, not to a requester.
eng::Object* Run() {
    return &eng::Context::Current().root();
}

}  // namespace

AsyncAssetMgr& AsyncAssetMgr::instance() {
    return eng::Context::Current().Service<AsyncAssetMgr>();
}

std::string AsyncAssetMgr::Key(const std::string& name, const std::string& type) {
    return name + "_" + type;
}

// The order of the labels counts: "A", "B" with type "Sprite" gives "A_B_Sprite", while "B", "A"
// gives "B_A_Sprite" and so a separate entry.
std::string AsyncAssetMgr::SetKey(const std::vector<std::string>& labels, const std::string& type) {
    std::string key;
    for (auto& label : labels) key += label + "_";
    return key + type;
}

// Comparing handles matters when a key was released and requested again while its first load was
// still running: the late failure of the first must not erase the second.
void AsyncAssetMgr::Drop(const std::string& key, const AssetHandle& handle) {
    auto it = resDic.find(key);
    if (it != resDic.end() && it->second == handle) resDic.erase(it);
}

void AsyncAssetMgr::LoadOne(const std::string& type, const std::string& name, eng::Object* owner,
                            CallBack callBack) {
    const std::string key = Key(name, type);
    AssetHandle handle;
    if (auto it = resDic.find(key); it != resDic.end()) {
        handle = it->second;
    } else {
        handle = Loader().LoadAssetAsync(type, name);
        // Stored before any callback is attached, because a load that has already failed runs the
        // rule inside Completed, and Drop must find the entry.
        resDic[key] = handle;
    }
    // Attached on every request, joined ones included; after the first Drop the later ones find no
    // matching entry and change nothing.
    auto rule = [this, key, handle](const AssetOperation& op) {
        if (op.Status() == AsyncStatus::Succeeded) return;
        eng::LogWarning("资源加载失败：" + key);
        Drop(key, handle);
    };
    // A finished failure is reported and forgotten, and its caller hears nothing.
    handle->Completed(Run(), rule);
    handle->Completed(owner, [callBack](const AssetOperation& op) {
        if (op.Status() == AsyncStatus::Succeeded && callBack) callBack(op);
    });
}

void AsyncAssetMgr::LoadSet(const std::string& type, MergeMode mode, eng::Object* owner, CallBack callBack,
                            std::vector<std::string> keys) {
    const std::string key = SetKey(keys, type);
    if (auto it = resDic.find(key); it != resDic.end()) {
        // Joining a load: only a success reaches the joiner.
        it->second->Completed(owner, [callBack](const AssetOperation& op) {
            if (op.Status() == AsyncStatus::Succeeded && callBack) callBack(op);
        });
        return;
    }
    AssetHandle handle = Loader().LoadAssetsAsync(type, keys, mode);
    resDic[key] = handle;
    // Attached before the caller's callback, so a failed entry is already gone when that callback
    // runs and a retry from inside it starts a new load.
    handle->Completed(Run(), [this, key, handle](const AssetOperation& op) {
        if (op.Status() == AsyncStatus::Succeeded) return;
        eng::LogError("资源加载失败" + key);
        Drop(key, handle);
    });
    // Unlike a joiner's, this callback runs on failure too, so it has to check the status itself.
    handle->Completed(owner, [callBack](const AssetOperation& op) {
        if (callBack) callBack(op);
    });
}

// Requesters are not counted: one call drops the entry for everyone, and an unknown key does
// nothing.
void AsyncAssetMgr::ReleaseKey(const std::string& key) {
    auto it = resDic.find(key);
    if (it == resDic.end()) return;
    Loader().Release(it->second);
    resDic.erase(it);
}

}  // namespace cr
