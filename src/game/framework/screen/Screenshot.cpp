/*
 * Photographs through the object's camera, encodes the picture in the chosen format and writes it
 * to a file named after the component's settings.
 */
#include "game/framework/screen/Screenshot.h"

#include "core/Files.h"
#include "core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"

#include <future>

namespace tarnhold {
namespace {

std::string Encode(const Picture& picture, ScreenshotFormat format) {
    switch (format) {
    case ScreenshotFormat::JPG: return picture.ToJpeg();
    case ScreenshotFormat::PNG: return picture.ToPng();
    // The binary PPM header gives width, height and the highest channel value; the same bytes as
    // for `RAW` follow.
    case ScreenshotFormat::PPM: return fmt::format("P6\n{} {}\n255\n", picture.Width, picture.Height) + picture.ToRgb();
    case ScreenshotFormat::RAW: break;
    }
    return picture.ToRgb();
}

} // namespace

DESCRIBE(Screenshot) {
    schema.Needs<Camera>();
    FIELDS(_name, _width, _height, _format);
    OPERATIONS(TakeShot);
}

void Screenshot::TakeShot() {
    const std::string bytes = Encode(Object().Require<Camera>().Photograph({_width, _height}), _format);
    const std::filesystem::path path = GetPath();
    // `get` waits for the write and rethrows its exception here, so the references to the locals
    // stay valid and the log line below follows only a finished write.
    std::async(std::launch::async, [&] { WriteFile(path, bytes); }).get();
    Log::Info("Screenshot : {}", path.string());
}

std::filesystem::path Screenshot::GetPath() const {
    const std::filesystem::path folder = platform::Platform::Get().Device.UserFolder() / "Screenshots";
    std::filesystem::create_directories(folder);
    return folder / fmt::format("{}.{}", _name, ToLower(NameOf(_format)));
}

} // namespace tarnhold
