#pragma once

#include <string>

namespace tarnhold {

/// A value that completes its own text.
class ILocalization {
public:
    /// The finished text, made from the text of `Key`.
    virtual std::string Localize(const std::string& baseString) const = 0;
    virtual std::string Key() const = 0;

protected:
    ~ILocalization() = default;
};

} // namespace tarnhold
