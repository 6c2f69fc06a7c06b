#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace tarnhold {

/// In lower case, also the file's extension. `RAW` is three bytes to a pixel, top row first; `PPM` puts a header on it.
NAMED_ENUM(ScreenshotFormat, RAW, JPG, PNG, PPM);

/// Takes the castle picture with the camera on its object.
class Screenshot final : public Component {
public:
    static void Describe(Schema<Screenshot>& schema);

    /// Returns when the file is written, replacing the last one. Throws when it cannot be; the last one then stays.
    void TakeShot();
    /// In the folder "Screenshots" of the user's folder, which is made if it is missing.
    std::filesystem::path GetPath() const;

private:
    std::string _name;
    int _width = 1920;
    int _height = 1080;
    ScreenshotFormat _format = ScreenshotFormat::JPG;
};

} // namespace tarnhold
