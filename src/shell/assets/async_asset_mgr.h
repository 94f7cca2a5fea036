#pragma once
// Remembers every load it started by key, so a second request for an asset joins the load already
// made or running instead of loading it again; failed loads are logged and forgotten, so the next
// request tries again. Callbacks run on the main thread, in a later frame (or inside the call for a
// finished load), and belong to the requesting object. A context service.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "shell/assets/asset_loader.h"

namespace cr {

class AsyncAssetMgr {
public:
    using CallBack = std::function<void(const AssetOperation&)>;

    static AsyncAssetMgr& instance();

    // The cache key of a single asset, "Lock" + "_" + "Sprite"; of a set, every label followed by "_",
    // then the type.
    static std::string Key(const std::string& name, const std::string& type);
    static std::string SetKey(const std::vector<std::string>& labels, const std::string& type);

    // `callBack` runs once the asset loaded (never when it failed).
    template <class T>
    void LoadAssetAsync(const std::string& name, eng::Object* owner, CallBack callBack) {
        LoadOne(AssetTypeName<T>::value, name, owner, std::move(callBack));
    }
    // `callBack` gets the load of every asset matching the labels by `mode`; the one who started it hears
    // of a failure too.
    template <class T>
    void LoadAssetsAsync(MergeMode mode, eng::Object* owner, CallBack callBack, std::vector<std::string> keys) {
        LoadSet(AssetTypeName<T>::value, mode, owner, std::move(callBack), std::move(keys));
    }
    template <class T>
    void Release(const std::string& name) {
        ReleaseKey(Key(name, AssetTypeName<T>::value));
    }

    std::map<std::string, AssetHandle> resDic;

private:
    void LoadOne(const std::string& type, const std::string& name, eng::Object* owner, CallBack callBack);
    void LoadSet(const std::string& type, MergeMode mode, eng::Object* owner, CallBack callBack,
                 std::vector<std::string> keys);
    void ReleaseKey(const std::string& key);
    // Forgets `key` when it still names `handle` (a newer load under the key stays).
    void Drop(const std::string& key, const AssetHandle& handle);
};

}  // namespace cr
