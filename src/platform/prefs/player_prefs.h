#pragma once
// Static access to the current context's preference store, the way game code reaches it.
#include <memory>
#include <string>

#include "platform/prefs/prefs_store.h"

namespace eng {

struct PlayerPrefs {
    static void SetInt(const std::string& key, int v) { Store().SetInt(key, v); }
    static int GetInt(const std::string& key, int def = 0) { return Store().GetInt(key, def); }
    static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
    static float GetFloat(const std::string& key, float def = 0) { return Store().GetFloat(key, def); }
    static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return Store().GetString(key, def);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }

    // The context's store; a MemoryPrefs is created on first use if none was installed.
    static PrefsStore& Store();
    // Replaces the context's store (null returns to a fresh MemoryPrefs on next use). The store may be
    // shared with whoever must reach it after the context's services are gone (the run's last write).
    static void Install(std::shared_ptr<PrefsStore> store);
};

}  // namespace eng
