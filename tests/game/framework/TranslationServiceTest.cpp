/*
 * Checks that text keys and English texts match, and that lookups fall back from the chosen
 * language to English and then to a placeholder. The fallback test writes two small language files
 * into a temporary folder and builds the service on them.
 */
#include "game/framework/text/TranslationService.h"

#include "core/Files.h"
#include "dev/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace tarnhold {
namespace {

using Translations = EngineTest;

TEST_F(Translations, EnglishHasEveryNumberedKey) {
    // The count and the number of one key fail when keys are added, removed or shifted, so they
    // must change along with the enum.
    EXPECT_EQ(EnumValues<LocalizationKey>().size(), 605u);
    EXPECT_EQ(static_cast<int>(LocalizationKey::WeaponsNamesCannonT4), 3007);
    for (const LocalizationKey key : EnumValues<LocalizationKey>())
        EXPECT_TRUE(TranslationSet::English().Find(NameOf(key))) << NameOf(key);
}

TEST_F(Translations, DesignerDataMayOnlyNameKeysThatExist) {
    EXPECT_EQ(FromValue<TextKey>("GameTitle", Reader::Mode::Strict).Name(), "GameTitle");
    EXPECT_THROW(FromValue<TextKey>("GameTittle", Reader::Mode::Strict), DataError);
}

TEST_F(Translations, FallBackToEnglishAndThenToAPlaceholder) {
    const TemporaryFolder data;
    WriteFile(data.Path() / "translations/English.json",
              R"({"translations": [{"key": "Gate", "text": "gate"}, {"key": "Moat", "text": "moat"}]})");
    WriteFile(data.Path() / "translations/Arabic.json",
              R"({"translations": [{"key": "Gate", "text": "first"}, {"key": "Gate", "text": "second"}]})");
    Paths::SetData(data.Path());
    auto& texts = Make(R"(
        TranslationService:
          _translationMappings: [{Asset: English}, {LanguageType: Arabic, Asset: Arabic, RightToLeft: true}])")
                      ->Require<TranslationService>();
    int changes = 0;
    texts.OnLanguageChanged.Subscribe(nullptr, [&] { ++changes; });

    texts.TryChangeLanguageOrDefault(LanguageOfCode("ar"));
    EXPECT_EQ(Translate("Gate"), "first");
    EXPECT_TRUE(texts.IsRightToLeft("Gate"));
    EXPECT_EQ(Translate("Moat"), "moat");
    // The direction follows the language that supplied the text: Moat falls back to English and
    // reads left to right although Arabic is set.
    EXPECT_FALSE(texts.IsRightToLeft("Moat"));
    EXPECT_EQ(Translate("Keep"), "Missing localization");
    EXPECT_EQ(TakeErrors().size(), 1u);

    texts.TryChangeLanguageOrDefault(SystemLanguage::Faroese);
    EXPECT_EQ(texts.CurrentLanguage(), SystemLanguage::English);
    // The unmapped language raises the event too, since it switches from Arabic to English.
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace tarnhold
