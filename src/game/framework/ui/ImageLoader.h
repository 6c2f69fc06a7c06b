#pragma once

#include "engine/Scene.h"

#include <filesystem>

namespace tarnhold {

NAMED_ENUM(PictureFormat, RAW, JPG, PNG, PPM);

/// Shows a picture from the user's folder on its object's `Image`, whenever it is enabled and the file is there.
class ImageLoader final : public Component {
public:
    static void Describe(Schema<ImageLoader>& schema);

    void LoadImage();
    std::filesystem::path GetPath() const;

private:
    void OnEnable() override { LoadImage(); }

    /// Without the extension.
    std::string _path;
    PictureFormat _format = PictureFormat::JPG;
    /// The part to show, in pixels from the lower left corner; zero is all of it.
    int _width = 0;
    int _height = 0;
};

} // namespace tarnhold
