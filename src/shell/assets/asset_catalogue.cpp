/*
 * Keeps the entries in one vector, searched from front to back. The lookups return pointers into
 * that vector, and a later Add may move or overwrite what they point at, so use them before adding
 * more.
 */
#include "shell/assets/asset_catalogue.h"

#include <algorithm>

namespace cr {

void AssetCatalogue::Add(CatalogueEntry entry) {
    for (auto& e : entries_)
        if (e.name == entry.name && e.type == entry.type) {
            // Replacing in place keeps the entry's position, and so its turn in Match's results.
            e = std::move(entry);
            return;
        }
    entries_.push_back(std::move(entry));
}

const CatalogueEntry* AssetCatalogue::Find(const std::string& name, const std::string& type) const {
    for (auto& e : entries_)
        if (e.name == name && e.type == type) return &e;
    return nullptr;
}

// Add does not compare paths, so if two entries share one, the earlier is found.
const CatalogueEntry* AssetCatalogue::FindPath(const std::string& path) const {
    for (auto& e : entries_)
        if (e.path == path) return &e;
    return nullptr;
}

std::vector<const CatalogueEntry*> AssetCatalogue::Match(const std::vector<std::string>& labels, MergeMode mode,
                                                         const std::string& type) const {
    std::vector<const CatalogueEntry*> found;
    // Without this, Intersection would return every entry of the type, as all_of is true for an
    // empty range.
    if (labels.empty()) return found;
    for (auto& e : entries_) {
        if (e.type != type) continue;
        auto carries = [&e](const std::string& label) { return e.labels.count(label) > 0; };
        const bool match = mode == MergeMode::Intersection ? std::all_of(labels.begin(), labels.end(), carries)
                                                           : std::any_of(labels.begin(), labels.end(), carries);
        if (match) found.push_back(&e);
    }
    return found;
}

}  // namespace cr
