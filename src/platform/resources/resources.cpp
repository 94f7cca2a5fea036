#include "platform/resources/resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "platform/core/context.h"
#include "platform/core/creator_scope.h"
#include "platform/core/game_object.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Asset paths are relative and stay inside the assets folder.
bool IsInsideRoot(const std::string& path) {
    fs::path p(path);
    // An absolute path must be refused here because joining it with root_ would drop root_
    // altogether.
    if (path.empty() || p.has_root_path()) return false;
    // Compared part by part, so "a/../b" is refused while a name that merely contains dots, such
    // as "a..b", passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    // rfind with position 0 can match only at the front, so this tests the prefix without scanning
    // the text.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

// Deeper than any asset needs. Copying or printing a value recurses once per level, so a file nested a
// hundred thousand deep would overflow the stack wherever the game copied it.
constexpr int kMaxJsonDepth = 64;

// "Config/CardList" gives "CardList"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Resources::Resources() : root_(FindDefaultRoot(nullptr)) {}

void Resources::SetRoot(fs::path assetsDir) {
    root_ = std::move(assetsDir);
    texts_.clear();
}

fs::path Resources::FindDefaultRoot(const char* argv0) {
    // A variable set to an empty string counts as unset. The folder is returned without a check
    // that it exists.
    if (const char* env = std::getenv("CARDRUNNER_ASSETS"); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path exe;
    // A bare argv0 such as "game" does not tell which folder it was found in, so only one with a
    // slash is used.
    if (argv0 && std::string_view(argv0).find('/') != std::string_view::npos)
        exe = fs::absolute(argv0, ec);
    else
        exe = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> candidates;
    // If the link could not be read, exe is empty and only the working directory is tried.
    if (!exe.empty()) {
        fs::path dir = exe.parent_path();
        candidates = {dir / "assets", dir / ".." / "assets", dir / ".." / ".." / "assets"};
    }
    fs::path cwd = fs::current_path(ec);
    // Added last and unconditionally, so candidates is never empty and back() below is valid.
    candidates.push_back(cwd / "assets");
    for (const auto& c : candidates)
        if (fs::is_directory(c, ec)) return c.lexically_normal();
    return candidates.back().lexically_normal();
}

std::optional<std::string> Resources::Load(const std::string& path,
                                           std::initializer_list<const char*> suffixes, fs::path* found) {
    if (IsInsideRoot(path)) {
        std::error_code ec;
        for (const char* suffix : suffixes) {
            fs::path file = root_ / (path + suffix);
            // The disk is asked before the cache, so a file deleted since it was read is not
            // answered from memory; the next suffix is tried.
            if (!fs::is_regular_file(file, ec)) continue;
            *found = file;
            if (auto it = texts_.find(file.string()); it != texts_.end()) return it->second;
            auto text = ReadFile(file);
            // A file that exists but cannot be read ends the search; later suffixes are not tried
            // in its place.
            if (!text) {
                LogError("Unreadable asset: " + path + " (" + file.string() + ")");
                return std::nullopt;
            }
            return texts_.emplace(file.string(), std::move(*text)).first->second;
        }
    }
    // A path refused by IsInsideRoot ends here too and is reported as missing.
    LogError("Missing asset: " + path + " (searched " + root_.string() + ")");
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    fs::path file;
    return Load(path, {".txt", ".json", ""}, &file);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    fs::path file;
    auto text = Load(path, {".json", "", ".txt"}, &file);
    if (!text) return std::nullopt;
    bool tooDeep = false;
    // The parser itself does not recurse; once a level too many opens, the rest is dropped as it is read.
    auto depth = [&tooDeep](int level, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && level >= kMaxJsonDepth)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        auto j = nlohmann::json::parse(*text, depth);
        if (!tooDeep) return j;
        LogError("Malformed JSON asset: " + path + " (" + file.string() + "): nested deeper than " +
                 std::to_string(kMaxJsonDepth) + " levels");
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message names the line and column.
        LogError("Malformed JSON asset: " + path + " (" + file.string() + "): " + e.what());
    }
    return std::nullopt;
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder, RootFactory rootFactory) {
    templates_[path] = Template{std::move(builder), std::move(rootFactory)};
}

std::string Resources::MissingTemplateLine(const std::string& path) const {
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string names;
    // For "UI/Crad" the folder is "UI/": a registered "UI/Card" is listed as "Card", while
    // "UI/Menu/Item" is skipped because it lies a level deeper.
    for (auto& [registered, t] : templates_) {
        if (registered.compare(0, folder.size(), folder) != 0) continue;
        if (registered.find('/', folder.size()) != std::string::npos) continue;
        names += (names.empty() ? "" : ", ") + registered.substr(folder.size());
    }
    return "Missing template: " + path + " (searched the templates registered under " +
           (folder.empty() ? "the top level" : folder) + ": " + (names.empty() ? "none" : names) + ")";
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        LogError(MissingTemplateLine(path));
        return nullptr;
    }
    if (parent && !parent->IsAlive()) {
        LogError("Cannot instantiate " + path + ": its parent is destroyed");
        return nullptr;
    }
    // A copy: the builder may register templates.
    Template t = it->second;
    Ref<Transform> parentRef = parent;
    std::string name = LastSegment(path);

    // The root is built in place, under its parent with its own transform type, so the builder sees
    // what it will be (its parent's rect, its children, an active tree); nothing wakes before the whole
    // tree exists, and the builder's own SetActive(false) on the root is kept.
    std::unique_ptr<Transform> transform = t.rootFactory ? t.rootFactory() : nullptr;
    if (!transform) transform = std::make_unique<Transform>();
    GameObject* root = GameObject::CreateWith(name, std::move(transform), parent);
    Ref<GameObject> rootRef = root;
    root->BeginBuild();
    if (t.builder) {
        // The builder is the template's code, not the caller's: what it starts belongs to the objects it
        // names (their tweens, their buttons' listeners), and lives as long as they do.
        OwnerOnly templateCode;
        t.builder(root);
    }
    if (!rootRef) {
        if (parent && !parentRef)
            LogError("Cannot instantiate " + path + ": its parent was destroyed while it was built");
        return nullptr;
    }
    root->FinishBuild();
    return rootRef.get();
}

}  // namespace eng
