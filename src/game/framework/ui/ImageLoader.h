#pragma once

#include "engine/Scene.h"
#include "game/framework/screen/Screenshot.h"

#include <filesystem>

namespace tarnhold {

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
    ScreenshotFormat _format = ScreenshotFormat::JPG;
    /// The part to show, in pixels from the lower left corner; zero is all of it.
    int _width = 0;
    int _height = 0;
    /// Optional; shown once there is a picture to go in it.
    Handle<SceneObject> _frame;
};

} // namespace tarnhold
