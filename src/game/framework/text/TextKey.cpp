/*
 * Reads a text key from null, a number or a name, and writes it back as its name, so a numeric key
 * does not stay a number.
 */
#include "game/framework/text/TextKey.h"

#include "game/framework/text/TranslationSet.h"

namespace tarnhold {

void Codec<TextKey>::Read(TextKey& target, const Value& value, Reader& reader) {
    if (value.IsNull())
        target = {};
    else if (value.IsInteger())
        target = FromValue<LocalizationKey>(value, reader);
    else
        target = value.AsText();

    // Null is checked as well, under the name "None".
    if (reader.IsStrict() && !TranslationSet::English().Find(target.Name()))
        value.Fail("there is no text with the key " + target.Name());
}

Value Codec<TextKey>::Write(const TextKey& source) {
    return source.Name();
}

} // namespace tarnhold
