#pragma once

#include "core/Codec.h"
#include "game/framework/text/LocalizationKey.h"

namespace tarnhold {

/// The key of a text: a `LocalizationKey`, or any other key of the translation files. In designer data a key that
/// the English file lacks is an error.
class TextKey final {
public:
    TextKey() = default;
    TextKey(LocalizationKey key) : _name(NameOf(key)) {}
    TextKey(std::string name) : _name(std::move(name)) {}
    TextKey(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    /// The default: the key of the empty text.
    bool IsNone() const { return _name == NoneName; }

    bool operator==(const TextKey&) const = default;

private:
    static constexpr const char* NoneName = "None";

    std::string _name = NoneName;
};

DECLARE_CODEC(TextKey);

} // namespace tarnhold
