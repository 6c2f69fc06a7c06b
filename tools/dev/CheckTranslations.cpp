/*
 * Compares each language file with the English texts and reports every problem with its file and
 * line. `CheckLanguage` first goes through the entries of the file, noting their keys, and then
 * uses those keys to find what is missing. Most problems are added without throwing, so one run
 * lists them all.
 */
#include "dev/CheckTranslations.h"

#include "core/Files.h"
#include "core/Json.h"
#include "core/Strings.h"
#include "dev/CheckData.h"
#include "engine/ui/text/TextBlock.h"
#include "game/framework/text/LocalizationKey.h"
#include "game/framework/text/TranslationSet.h"

namespace tarnhold {
namespace {

/// Everything in braces or angle brackets, sorted, since word order differs between languages.
std::vector<std::string> MarksOf(const std::string& text) {
    std::vector<std::string> marks;
    // The search resumes one character after the last start, so a mark inside another is found as
    // well: "<color={0}>" gives both itself and "{0}". A bracket that is never closed gives none.
    // Repeated marks are kept, so a placeholder used twice in English must be used twice here.
    for (size_t start = text.find_first_of("{<"); start != text.npos; start = text.find_first_of("{<", start + 1))
        if (const size_t end = text.find(text[start] == '{' ? '}' : '>', start); end != text.npos)
            marks.push_back(text.substr(start, end - start + 1));
    std::ranges::sort(marks);
    return marks;
}

void CheckLanguage(const std::filesystem::path& file, DataReport& report) {
    const std::string json = ReadFile(file);
    const auto complain = [&](const std::string& key, const std::string& problem) {
        const size_t at = json.find('"' + key + '"');
        const auto line = at == json.npos ? 1 : 1 + std::ranges::count(std::string_view(json).substr(0, at), '\n');
        report.Add(fmt::format("{}:{}: {} {}", file.string(), line, key, problem));
    };

    const Value document = ParseJson(json);
    std::set<std::string> keys;
    std::set<char32_t> characters;
    for (const Value& item : document.At("translations").Items()) {
        const std::string& key = item.At("key").AsText();
        const std::string& text = item.At("text").AsText();
        const std::string* english = TranslationSet::English().Find(key);
        // The key is noted whatever the later tests find, so a faulty entry is not called missing
        // too. Only the first fitting complaint of this chain is made, and the test for an unknown
        // key must come before those that read `english`.
        if (!keys.insert(key).second)
            complain(key, "is written twice");
        else if (!english)
            complain(key, "is no key of the English texts");
        else if (text.empty() != english->empty())
            complain(key, "is empty here or in English");
        else if (MarksOf(text) != MarksOf(*english))
            complain(key, "must hold just: " + Join(MarksOf(*english), " "));
        else if (Trim(text) != text)
            // The code that puts a text beside another gives the space between them.
            complain(key, "must not begin or end with white space");

        // Runs even for an entry that was complained of above. A character that the fonts lack is
        // reported once for each file, with the first key that uses it.
        for (const char32_t character : DecodeUtf8(text))
            if (characters.insert(character).second && !TextBlock::HasGlyph(character))
                complain(key, fmt::format("holds U+{:04X}, which the fonts lack", static_cast<uint32_t>(character)));
    }

    for (const auto& [key, text] : TranslationSet::English().Texts())
        if (!keys.contains(key)) complain(key, "is missing");
    // A key that is also among the English texts may have been reported just above, but the report
    // drops a line it already has.
    for (const LocalizationKey key : EnumValues<LocalizationKey>())
        if (!keys.contains(NameOf(key))) complain(NameOf(key), "is missing");
}

} // namespace

void CheckTranslations(DataReport& report) {
    for (const auto& file : ListFiles(Paths::Data() / "translations", ".json")) {
        report.Check([&] {
            // The message of a `DataError` gets the file's name in front here. The rest of that
            // file goes unchecked, but the other languages still get their turn.
            try {
                CheckLanguage(file, report);
            } catch (const DataError& error) {
                report.Add(fmt::format("{}: {}", file.string(), error.what()));
            }
        });
    }
}

} // namespace tarnhold
