#include "core/Helpers.h"
#include "engine/data/Encoding.h"
#include "engine/data/Files.h"
#include "engine/net/Http.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Tallowfen {
namespace {

using std::chrono::days;
using std::chrono::file_clock;

constexpr days InterfaceFreshness{5}, WorldFreshness{2};
// Beyond this the oldest pictures make room, so that feeds cannot fill the disk that the save needs.
constexpr std::uintmax_t MaxCacheBytes = 16 << 20;

// A reply of 100 bytes or fewer is an error page or a tracking pixel.
Sprite DecodePicture(std::string_view bytes) {
    return bytes.size() > 100 ? Sprite::Decode(bytes) : Sprite();
}

std::filesystem::path CacheFile(const std::string& url) {
    return Application::DataFolder() / Helpers::GetUrlHash(url);
}

// The device's time as a file's, which has a narrower range.
file_clock::time_point FileTimeNow() {
    const DateTime epoch;
    return file_clock::from_sys(std::clamp<DateTime>(Clock::UtcNow(), epoch, epoch + days(250 * 365)));
}

Sprite ReadCached(const std::string& url, days freshFor) {
    std::error_code missing;
    const auto written = std::filesystem::last_write_time(CacheFile(url), missing);
    if (missing || written <= FileTimeNow() - freshFor) return {};
    return DecodePicture(ReadFile(CacheFile(url)).value_or(""));
}

// The names that GetUrlHash gives; nothing else in the data folder has one.
bool IsCacheFile(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.size() == 8 &&
           std::ranges::all_of(name, [](char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); });
}

// Removes the pictures that no reader would take any more, then the oldest until the rest fit the bound.
void PruneCache() {
    struct Cached {
        file_clock::time_point written;
        std::uintmax_t size;
        std::filesystem::path path;
    };
    std::vector<Cached> pictures;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Application::DataFolder(), ignored)) {
        if (!IsCacheFile(entry.path()) || !entry.is_regular_file(ignored)) continue;
        const auto written = entry.last_write_time(ignored);
        const auto size = entry.file_size(ignored);
        if (!ignored) pictures.push_back({written, size, entry.path()});
    }
    std::ranges::sort(pictures, std::greater(), &Cached::written);
    std::uintmax_t kept = 0;
    for (const Cached& picture : pictures) {
        kept += picture.size;
        if (kept > MaxCacheBytes || picture.written <= FileTimeNow() - InterfaceFreshness)
            std::filesystem::remove(picture.path, ignored);
    }
}

// A picture that cannot be cached is just downloaded again.
void WriteCached(const std::string& url, std::string_view bytes) {
    std::error_code ignored;
    if (WriteFile(CacheFile(url), bytes)) std::filesystem::last_write_time(CacheFile(url), FileTimeNow(), ignored);
    PruneCache();
}

// Leaves the picture empty when there is none to be had. Addresses come from feeds, so only web ones are followed.
Routine FetchPicture(std::string url, days freshFor, Sprite* picture) {
    if (!IsWebAddress(url)) co_return;
    *picture = ReadCached(url, freshFor);
    if (*picture) co_return;

    const HttpCall call = Http::Get(url);
    co_await call.Finished();
    if (call.Response().IsError()) co_return;
    *picture = DecodePicture(call.Response().body);
    if (*picture) WriteCached(url, call.Response().body);
}

}

Routine Helpers::LoadImage(Handle<Image> image, std::string url, Sprite defaultSprite) {
    if (!image) co_return;
    const bool inInterface = image->GetNode().GetInParents<Canvas>() != nullptr;
    std::error_code ignored;
    if (inInterface && defaultSprite && !std::filesystem::exists(CacheFile(url), ignored))
        image->sprite = defaultSprite;

    Sprite picture;
    Routine fetch = FetchPicture(url, inInterface ? InterfaceFreshness : WorldFreshness, &picture);
    co_await fetch;
    if (!picture) picture = defaultSprite;
    if (image && picture) image->sprite = picture;
}

Routine Helpers::LoadTexture(Handle<Material> material, std::string textureId, std::string url) {
    Sprite picture;
    Routine fetch = FetchPicture(url, WorldFreshness, &picture);
    co_await fetch;
    if (!material) co_return;
    if (picture) material->SetTexture(textureId, picture);
    material->SetFloat("_AvatarActive", picture ? 1 : 0);
}

std::string Helpers::GetUrlHash(std::string_view url) {
    return ToUpper(Md5Hex(url).substr(0, 8));
}

}
