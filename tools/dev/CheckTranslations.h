#pragma once

namespace tarnhold {

class DataReport;

/// English has every `LocalizationKey`; every other language has just English's keys, with the same placeholders and
/// tags; and the fonts have every character.
void CheckTranslations(DataReport& report);

} // namespace tarnhold
