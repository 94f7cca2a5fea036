#pragma once
// The resource registry (a context service: ctx.Service<Resources>()): shipped data files and text
// assets by path under the assets folder, and templates, C++ builders registered by path.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace eng {

class GameObject;
class Transform;

class Resources {
public:
    using TemplateBuilder = std::function<void(GameObject* root)>;
    // Makes the transform of a template's root, for roots of another transform type (UI roots).
    using RootFactory = std::function<std::unique_ptr<Transform>()>;

    // Starts at FindDefaultRoot(nullptr).
    Resources();

    // Also forgets the loaded texts.
    void SetRoot(std::filesystem::path assetsDir);
    const std::filesystem::path& root() const { return root_; }
    // $CARDRUNNER_ASSETS if set; else the first existing of <exe dir>/assets, <exe dir>/../assets,
    // <exe dir>/../../assets, ./assets (answered when none exists). The executable is argv0 when it names a
    // path, else the running program.
    static std::filesystem::path FindDefaultRoot(const char* argv0);

    // "My/lang" reads <root>/My/lang.txt, else My/lang.json, else the exact name. Texts are read once and
    // kept (edits on disk are seen after SetRoot or ClearCache); a leading UTF-8 byte order mark is dropped.
    // A missing asset logs one line and answers empty.
    std::optional<std::string> LoadText(const std::string& path);
    // "Config/CardList" parses <root>/Config/CardList.json, else the exact name, else .txt. Parse errors
    // are logged with the file and the position, and answer empty; so does a file nested deeper than 64
    // levels, which no asset needs and which would overflow the stack where a value is copied.
    std::optional<nlohmann::json> LoadJson(const std::string& path);
    void ClearCache() { texts_.clear(); }

    // A later registration of the same path replaces the template. Without a root factory the root gets
    // a plain Transform.
    void RegisterTemplate(const std::string& path, TemplateBuilder builder, RootFactory rootFactory = {});
    bool HasTemplate(const std::string& path) const { return templates_.count(path) != 0; }
    // Builds a new instance named after the last path segment, in place: its root is created under
    // `parent` (or at the scene's roots) with the template's transform type, so the builder sees its
    // parent's rect, finds its own children and may start routines. No component of the tree wakes
    // before the builder returns; then the tree wakes in hierarchy order unless the builder deactivated
    // it. An unknown path or a destroyed parent logs and answers null.
    GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);

private:
    struct Template {
        TemplateBuilder builder;
        RootFactory rootFactory;
    };
    // The text of the first existing file among `path` + each suffix ("" is the exact name).
    std::optional<std::string> Load(const std::string& path, std::initializer_list<const char*> suffixes,
                                    std::filesystem::path* found);
    std::string MissingTemplateLine(const std::string& path) const;

    std::filesystem::path root_;
    std::map<std::string, std::string> texts_;  // by file path
    std::map<std::string, Template> templates_;
};

}  // namespace eng
