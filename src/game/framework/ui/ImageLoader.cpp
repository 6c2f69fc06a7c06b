/*
 * Loads a picture from disk and puts its lower left part, or all of it, on the object's Image. If
 * no picture loads, image and frame stay as they are.
 */
#include "game/framework/ui/ImageLoader.h"

#include "core/Strings.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"

namespace tarnhold {

DESCRIBE(ImageLoader) {
    schema.Needs<Image>();
    FIELDS(_path, _format, _width, _height, _frame);
    OPERATIONS(LoadImage);
}

std::filesystem::path ImageLoader::GetPath() const {
    return platform::Platform::Get().Device.UserFolder() / (_path + "." + ToLower(NameOf(_format)));
}

void ImageLoader::LoadImage() {
    const std::optional<Picture> picture = Picture::Load(GetPath());
    if (!picture) return;
    const int width = _width > 0 ? std::min(_width, picture->Width) : picture->Width;
    const int height = _height > 0 ? std::min(_height, picture->Height) : picture->Height;
    // Rows are stored from the top, so the rows cut off are skipped: of a picture 50 wide and 100
    // high with 40 to show, the first pixel is 60 * 50 = 3000.
    const auto firstShown = static_cast<size_t>(picture->Height - height) * picture->Width;
    // The row length in bytes stays that of the whole picture, even when a narrower part is shown.
    Object().Require<Image>().Photo =
        Texture(&picture->Pixels[firstShown], width, height, picture->Width * static_cast<int>(sizeof(uint32_t)));
    if (_frame) _frame->SetActive(true);
}

} // namespace tarnhold
