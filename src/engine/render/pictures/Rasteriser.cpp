/*
 * Draws a cutout of an SVG document into a picture, by way of a folder of raw pixel files. `Draw`
 * wraps the document so that it shows just the cutout, and the hash of that wrapped text names the
 * cache file. A hit skips librsvg altogether; a miss draws, and stores the result if drawing was
 * slow. The folder is trimmed once, when the rasteriser is constructed.
 */
#include "engine/render/pictures/Rasteriser.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>
#include <fstream>
#include <librsvg/rsvg.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace tarnhold {
namespace {

namespace fs = std::filesystem;

/// Anything quicker than this is drawn again in less time than it takes to look after a file.
constexpr std::chrono::microseconds WorthKeeping{1500};
constexpr uintmax_t MaxCacheBytes = 512u << 20;
constexpr std::string_view CacheExtension = ".argb";

std::streamsize ByteCount(const Picture& picture) {
    return static_cast<std::streamsize>(picture.Pixels.size() * sizeof(uint32_t));
}

// The picture must already have its final size, since the file holds bare pixels with no header. A
// missing file fails the size test too, because `file_size` then returns the largest possible
// value.
bool ReadCached(const fs::path& file, Picture& picture) {
    std::error_code error;
    if (fs::file_size(file, error) != static_cast<uintmax_t>(ByteCount(picture))) return false;
    std::ifstream in(file, std::ios::binary);
    return in.read(reinterpret_cast<char*>(picture.Pixels.data()), ByteCount(picture)).good();
}

/// Renames into place, since another copy of the game may be reading the same folder.
void WriteCached(const fs::path& file, const Picture& picture) {
    // With process 42, `ab.argb` is first written as `ab.42.argb`. Keeping the extension lets
    // `TrimCache` find partial files that were left behind.
    const fs::path partial = fs::path(file).replace_extension(fmt::format("{}{}", getpid(), CacheExtension));
    std::ofstream out(partial, std::ios::binary);
    out.write(reinterpret_cast<const char*>(picture.Pixels.data()), ByteCount(picture));
    out.close();
    std::error_code error;
    if (out) fs::rename(partial, file, error);
    // After a successful rename there is nothing left to remove; after a failed write or rename
    // this clears the partial file.
    fs::remove(partial, error);
}

/// Changed art and other window sizes leave files behind; the oldest go first.
void TrimCache(const fs::path& folder) {
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::directory_entry>> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == CacheExtension) files.emplace_back(entry.last_write_time(error), entry);
    // Newest first, so that the running total below is used up by the files worth keeping.
    std::ranges::sort(files, std::greater());
    uintmax_t bytes = 0;
    for (const auto& [time, entry] : files) {
        const uintmax_t size = entry.file_size(error);
        if (!error) bytes += size;
        // The total never shrinks, so once it has passed the limit, every older file goes as well.
        if (bytes > MaxCacheBytes) fs::remove(entry, error);
    }
}

/// A document that shows just the cutout. Moving the Cairo context instead would give the same pixels, but librsvg
/// makes a surface as large as the whole document for every translucent element.
std::string CutOut(std::string_view document, Vec2 box, const Rasteriser::Cutout& cutout) {
    // The size of one output pixel in document units. With a box of 100x50 and a whole of 200x100
    // it is 0.5, so a cutout of 64x64 at (40, 20) shows 32x32 units from (20, 10).
    const Vec2 pixel = box / Vec2(cutout.Whole);
    const Vec2 corner = Vec2(cutout.Corner) * pixel, size = Vec2(cutout.Size) * pixel;
    // The outer viewBox selects the cutout, and without a fixed aspect ratio each axis scales by
    // itself. The middle element gives the document, which has no size of its own, exactly the box
    // to fill.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                       R"(preserveAspectRatio="none"><svg width="{}" height="{}">{}</svg></svg>)",
                       cutout.Size.x, cutout.Size.y, corner.x, corner.y, size.x, size.y, box.x, box.y, document);
}

// Cairo draws straight into the picture's memory, so the picture must start out clear and must not
// be resized meanwhile.
void DrawWithLibrsvg(std::string_view document, Picture& picture) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.Pixels.data()),
                                            CAIRO_FORMAT_ARGB32, picture.Width, picture.Height, picture.Stride()),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle box{0, 0, static_cast<double>(picture.Width), static_cast<double>(picture.Height)};

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg || !rsvg_handle_render_document(svg.get(), cairo.get(), &box, &error)) {
        // The message is copied before the error that owns it is freed.
        const std::string message = error ? error->message : "cannot be drawn";
        g_clear_error(&error);
        throw std::runtime_error(message);
    }
    // Cairo may hold drawing back; the pixels are complete only after this.
    cairo_surface_flush(surface.get());
}

} // namespace

Rasteriser::Rasteriser(fs::path cacheFolder) : _cacheFolder(std::move(cacheFolder)) {
    if (_cacheFolder.empty()) return;
    std::error_code error;
    fs::create_directories(_cacheFolder, error);
    TrimCache(_cacheFolder);
}

Picture Rasteriser::Draw(std::string_view document, Vec2 box, const Cutout& cutout) const {
    Picture picture(cutout.Size.x, cutout.Size.y);
    const bool caching = !_cacheFolder.empty();
    const std::string part = CutOut(document, box, cutout);
    // The wrapped text contains the art, the cutout's size and its place, so a change to one of
    // them leads to another file name.
    const fs::path file = _cacheFolder / fmt::format("{:016x}{}", std::hash<std::string>()(part), CacheExtension);
    if (caching && ReadCached(file, picture)) return picture;

    const auto start = std::chrono::steady_clock::now();
    DrawWithLibrsvg(part, picture);
    if (caching && std::chrono::steady_clock::now() - start > WorthKeeping) WriteCached(file, picture);
    return picture;
}

} // namespace tarnhold
