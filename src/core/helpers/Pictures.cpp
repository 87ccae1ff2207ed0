#include <unordered_map>

#include "core/Helpers.h"
#include "engine/data/Encoding.h"
#include "engine/data/Files.h"
#include "engine/net/Http.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureWorker.h"

// Reading, decoding and writing happen on the picture worker. What a job needs of the game, the folder and the
// device's time, is read on the frame and handed to it.

namespace Tallowfen {
namespace {

namespace fs = std::filesystem;
using std::chrono::days;
using std::chrono::file_clock;

constexpr days InterfaceFreshness{5}, WorldFreshness{2};
// Beyond this the oldest pictures make room, so that feeds cannot fill the disk that the save needs.
constexpr std::uintmax_t MaxCacheBytes = 16 << 20;

// A reply of 100 bytes or fewer is an error page or a tracking pixel.
Sprite DecodePicture(std::string_view bytes) {
    return bytes.size() > 100 ? Sprite::Decode(bytes) : Sprite();
}

fs::path CacheFile(const std::string& url) {
    return Application::DataFolder() / Helpers::GetUrlHash(url);
}

// The device's time as a file's, which has a narrower range.
file_clock::time_point FileTimeNow() {
    const DateTime epoch;
    return file_clock::from_sys(std::clamp<DateTime>(Clock::UtcNow(), epoch, epoch + days(250 * 365)));
}

// The names that GetUrlHash gives; nothing else in the data folder has one.
bool IsCacheFile(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.size() == 8 &&
           std::ranges::all_of(name, [](char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); });
}

// The pictures of one data folder with their sizes and times, read from the folder at the first write of a run and
// kept up to date by every write after it, so that a write never lists the folder. Only the worker touches it.
class CacheFolder {
public:
    explicit CacheFolder(fs::path data) : folder(std::move(data)) {}

    // A picture that cannot be cached is just downloaded again.
    void Write(const fs::path& file, std::string_view bytes, file_clock::time_point now) {
        if (!isListed) List();
        std::error_code ignored;
        if (!WriteFile(file, bytes)) return;
        fs::last_write_time(file, now, ignored);
        if (const auto known = pictures.find(file); known != pictures.end()) total -= known->second.size;
        pictures[file] = {now, bytes.size()};
        total += bytes.size();
        Prune(now);
    }

private:
    struct Cached {
        file_clock::time_point written;
        std::uintmax_t size;
    };

    void List() {
        isListed = true;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored)) {
            if (!IsCacheFile(entry.path()) || !entry.is_regular_file(ignored)) continue;
            const auto written = entry.last_write_time(ignored);
            const auto size = entry.file_size(ignored);
            if (!ignored) {
                pictures[entry.path()] = {written, size};
                total += size;
            }
        }
    }

    // Removes the pictures that no reader would take any more, then the oldest until the rest fit the bound.
    void Prune(file_clock::time_point now) {
        const auto expired = now - InterfaceFreshness;
        const bool anyExpired =
            std::ranges::any_of(pictures, [&](const auto& p) { return p.second.written <= expired; });
        if (total <= MaxCacheBytes && !anyExpired) return;

        std::vector<std::pair<file_clock::time_point, fs::path>> newestFirst;
        for (const auto& [path, picture] : pictures) newestFirst.emplace_back(picture.written, path);
        std::ranges::sort(newestFirst, std::greater());
        std::uintmax_t kept = 0;
        for (const auto& [written, path] : newestFirst) {
            const std::uintmax_t size = pictures[path].size;
            kept += size;
            if (kept <= MaxCacheBytes && written > expired) continue;
            std::error_code ignored;
            fs::remove(path, ignored);
            pictures.erase(path);
            total -= size;
        }
    }

    fs::path folder;
    bool isListed = false;
    std::map<fs::path, Cached> pictures;
    std::uintmax_t total = 0;
};

// One a run, for the data folder of that run.
PerRun<std::shared_ptr<CacheFolder>> cacheFolder;

std::shared_ptr<CacheFolder> TheCacheFolder() {
    if (!*cacheFolder) *cacheFolder = std::make_shared<CacheFolder>(Application::DataFolder());
    return *cacheFolder;
}

// Empty when the file is missing, written before `freshAfter` or no picture.
Sprite ReadCached(const fs::path& file, file_clock::time_point freshAfter) {
    std::error_code missing;
    const auto written = fs::last_write_time(file, missing);
    if (missing || written <= freshAfter) return {};
    return DecodePicture(ReadFile(file).value_or(""));
}

// Leaves the picture empty when there is none to be had. Addresses come from feeds, so only web ones are followed.
Routine FetchPicture(std::string url, days freshFor, Sprite* picture) {
    if (!IsWebAddress(url)) co_return;
    const fs::path file = CacheFile(url);
    Routine read = PictureWorker::Run(
        [file, freshAfter = FileTimeNow() - freshFor] { return ReadCached(file, freshAfter); }, picture);
    co_await read;
    if (*picture) co_return;

    const HttpCall call = Http::Get(url);
    co_await call.Finished();
    if (call.Response().IsError()) co_return;
    Routine decode = PictureWorker::Run(
        [file, body = call.TakeBody(), now = FileTimeNow(), cache = TheCacheFolder()] {
            Sprite decoded = DecodePicture(body);
            if (decoded) cache->Write(file, body, now);
            return decoded;
        },
        picture);
    co_await decode;
}

// The newest load of each image or material. One that began earlier and ends later must not cover its picture.
PerRun<std::unordered_map<const void*, std::uint64_t>> newestLoads;
PerRun<std::uint64_t> loadsBegun;

class Load {
public:
    explicit Load(const void* target) : target(target), number(++*loadsBegun) { (*newestLoads)[target] = number; }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;
    ~Load() {
        if (IsNewest()) newestLoads->erase(target);
    }

    bool IsNewest() const {
        const auto newest = newestLoads->find(target);
        return newest != newestLoads->end() && newest->second == number;
    }

private:
    const void* target;
    std::uint64_t number;
};

}

Routine Helpers::LoadImage(Handle<Image> image, std::string url, Sprite defaultSprite) {
    if (!image) co_return;
    const Load load(image.Get());
    const bool inInterface = image->GetNode().GetInParents<Canvas>() != nullptr;
    std::error_code ignored;
    if (inInterface && defaultSprite && !fs::exists(CacheFile(url), ignored)) image->sprite = defaultSprite;

    Sprite picture;
    Routine fetch = FetchPicture(url, inInterface ? InterfaceFreshness : WorldFreshness, &picture);
    co_await fetch;
    if (!picture) picture = defaultSprite;
    if (image && load.IsNewest() && picture) image->sprite = picture;
}

Routine Helpers::LoadTexture(Handle<Material> material, std::string textureId, std::string url) {
    if (!material) co_return;
    const Load load(material.Get());
    Sprite picture;
    Routine fetch = FetchPicture(url, WorldFreshness, &picture);
    co_await fetch;
    if (!material || !load.IsNewest()) co_return;
    if (picture) material->SetTexture(textureId, picture);
    material->SetFloat("_AvatarActive", picture ? 1 : 0);
}

std::string Helpers::GetUrlHash(std::string_view url) {
    return ToUpper(Md5Hex(url).substr(0, 8));
}

}
