#pragma once
// The packaged pictures the asset loader can find: each by its name, or by the labels it carries. A
// picture is painted by a maker that runs on the loader's worker thread, so a maker touches nothing but
// its own data. A context service.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {
struct SpriteImage;
}

namespace cr {

// How a load by several labels picks its assets: those carrying any of them, or all of them.
enum class MergeMode { Union, Intersection };

struct CatalogueEntry {
    using Maker = std::function<std::unique_ptr<eng::SpriteImage>()>;
    std::string name;
    std::string type = "Sprite";
    std::set<std::string> labels;
    // The sprite path images show it under: "<folder>/<name>", the folder's painter serving the pixels.
    std::string path;
    Maker maker;
};

class AssetCatalogue {
public:
    // A later entry of the same name and type replaces the earlier one.
    void Add(CatalogueEntry entry);
    const CatalogueEntry* Find(const std::string& name, const std::string& type) const;
    // The entry of a sprite path, null for one not in the catalogue.
    const CatalogueEntry* FindPath(const std::string& path) const;
    // The entries of `type` matching `labels` by `mode`, in the order they were added. No labels match
    // nothing.
    std::vector<const CatalogueEntry*> Match(const std::vector<std::string>& labels, MergeMode mode,
                                             const std::string& type) const;
    size_t size() const { return entries_.size(); }

private:
    std::vector<CatalogueEntry> entries_;
};

}  // namespace cr
