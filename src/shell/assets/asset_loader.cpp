#include "shell/assets/asset_loader.h"

#include <algorithm>
#include <atomic>

#include "platform/core/context.h"
#include "platform/render/sprite_kit.h"
#include "platform/render/sprite_painters.h"

namespace cr {

// What the sprite kit's painters read: the catalogue and the delivered pixels. Painters may outlive the
// loader (they are another service's), so they share this rather than point at the loader.
struct AssetLoader::Shared {
    struct Held {
        std::shared_ptr<const eng::SpriteImage> image;
        int loads = 0;  // loads holding it
        uint64_t revision = 0;
    };
    AssetCatalogue catalogue;
    std::map<std::string, Held, std::less<>> held;  // by sprite path
    std::set<std::string> folders;                  // with a painter
};

namespace {

// Revisions are unique across loaders, so a sprite kit that outlives a run never takes another run's
// pixels for the ones it drew.
std::atomic<uint64_t> nextRevision{1};

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// The pixels of `path` for the sprite kit: the delivered ones, else painted now (a path shown before
// its load finished still draws right).
std::unique_ptr<eng::SpriteImage> Serve(const AssetCatalogue& catalogue, const std::shared_ptr<const eng::SpriteImage>& held,
                                        const std::string& path) {
    if (held) return std::make_unique<eng::SpriteImage>(*held);
    const CatalogueEntry* entry = catalogue.FindPath(path);
    return entry && entry->maker ? entry->maker() : nullptr;
}

}  // namespace

AssetLoader::AssetLoader() : ctx_(eng::Context::TryCurrent()), shared_(std::make_shared<Shared>()) {
    if (ctx_) systemId_ = ctx_->engine().AddSystem(eng::Phase::Input, [this] { DeliverFinished(); });
}

AssetLoader::~AssetLoader() {
    if (ctx_) ctx_->engine().RemoveSystem(systemId_);
}

void AssetLoader::Register(CatalogueEntry entry) {
    const std::string folder = FolderOf(entry.path);
    shared_->catalogue.Add(std::move(entry));
    if (!ctx_ || folder.empty() || !shared_->folders.insert(folder).second) return;
    std::weak_ptr<Shared> weak = shared_;
    ctx_->Service<eng::SpritePainters>().Register(
        folder, {[weak, folder](std::string_view name, const std::function<eng::TextRenderer*()>&)
                     -> std::unique_ptr<eng::SpriteImage> {
                     auto shared = weak.lock();
                     if (!shared) return nullptr;
                     const std::string path = folder + "/" + std::string(name);
                     auto it = shared->held.find(path);
                     return Serve(shared->catalogue, it == shared->held.end() ? nullptr : it->second.image, path);
                 },
                 [weak, folder](std::string_view name) -> uint64_t {
                     auto shared = weak.lock();
                     if (!shared) return 0;
                     auto it = shared->held.find(folder + "/" + std::string(name));
                     return it == shared->held.end() ? 0 : it->second.revision;
                 }});
}

const AssetCatalogue& AssetLoader::catalogue() const {
    return shared_->catalogue;
}

size_t AssetLoader::heldCount() const {
    return shared_->held.size();
}

AssetHandle AssetLoader::LoadAssetAsync(const std::string& type, const std::string& name) {
    const CatalogueEntry* entry = shared_->catalogue.Find(name, type);
    return Start(entry ? std::vector<const CatalogueEntry*>{entry} : std::vector<const CatalogueEntry*>{});
}

AssetHandle AssetLoader::LoadAssetsAsync(const std::string& type, const std::vector<std::string>& labels,
                                         MergeMode mode) {
    return Start(shared_->catalogue.Match(labels, mode, type));
}

AssetHandle AssetLoader::Start(const std::vector<const CatalogueEntry*>& entries) {
    auto handle = std::make_shared<AssetOperation>();
    Running running{handle, {}};
    std::vector<std::pair<std::string, CatalogueEntry::Maker>> paint;  // path, maker
    for (const CatalogueEntry* e : entries) {
        // Pixels another load holds are not painted again.
        auto held = shared_->held.find(e->path);
        running.assets.push_back({e->name, e->path, held == shared_->held.end() ? nullptr : held->second.image});
        if (!running.assets.back().reused) paint.emplace_back(e->path, e->maker);
    }
    // Nothing to paint: completed in its turn like any other load.
    const uint64_t id = paint.empty() ? worker_.Put({}) : worker_.Post([paint = std::move(paint)] {
        Painted painted;
        for (auto& [path, maker] : paint)
            painted.emplace_back(path, maker ? std::shared_ptr<const eng::SpriteImage>(maker()) : nullptr);
        return painted;
    });
    running_.emplace(id, std::move(running));
    order_.push_back(id);
    return handle;
}

void AssetLoader::DeliverFinished() {
    // Only loads asked for before this frame; those asked for by a callback below wait for the next one.
    const size_t turn = std::min(kDeliveriesPerFrame, order_.size());
    // A played run never holds its frame for the worker: a load not painted yet waits for a later frame,
    // and the ones after it keep their order behind it.
    const bool waitForWorker = !ctx_ || !ctx_->time().realTime();
    for (size_t n = 0; n < turn; ++n) {
        const uint64_t id = order_.front();
        if (!waitForWorker && !worker_.Made(id)) return;
        order_.pop_front();
        Painted painted = worker_.Take(id);
        auto it = running_.find(id);
        if (it == running_.end()) continue;
        Running running = std::move(it->second);
        running_.erase(it);
        Deliver(std::move(running), std::move(painted));
    }
}

void AssetLoader::Deliver(Running running, Painted images) {
    AssetOperation& op = *running.handle;
    bool ok = !running.assets.empty();
    for (auto& [path, image] : images) ok = ok && image != nullptr;
    std::vector<Sprite> result;
    if (ok && !op.released_) {
        std::map<std::string, std::shared_ptr<const eng::SpriteImage>> painted(images.begin(), images.end());
        for (Asset& a : running.assets) {
            auto [held, fresh] = shared_->held.try_emplace(a.path);
            if (fresh) held->second = {a.reused ? a.reused : painted[a.path], 0, nextRevision++};
            ++held->second.loads;
            result.push_back({a.name, a.path, held->second.image});
        }
    }
    op.Finish(ok, std::move(result));
}

void AssetLoader::Release(const AssetHandle& handle) {
    if (!handle || handle->released_) return;
    handle->released_ = true;
    for (const Sprite& s : handle->result_) {
        auto it = shared_->held.find(s.path);
        if (it != shared_->held.end() && --it->second.loads <= 0) shared_->held.erase(it);
    }
    handle->result_.clear();
}

}  // namespace cr
