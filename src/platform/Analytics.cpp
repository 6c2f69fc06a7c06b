/*
 * Turns each kind of game event into a map of named fields and hands it to `Record`, the one way
 * into the journal. There the event is dropped while recording is disabled, or else gets the
 * custom dimension and is appended.
 */
#include "platform/Analytics.h"

namespace tarnhold::platform {

void Analytics::Design(std::string_view key, std::optional<float> value) {
    Value fields = Value::Map({{"Key", key}});
    // Left out rather than written as 0, so an event without a value differs from one whose value
    // is 0.
    if (value) fields["Value"] = *value;
    Record("Design", std::move(fields));
}

void Analytics::Progression(std::string_view status, std::string_view first, std::string_view second,
                            std::string_view third) {
    // All three parts are written even when empty, so the position tells the level: "World1" with
    // two empty parts gives ["World1", "", ""].
    Record("Progression", Value::Map({{"Status", status}, {"Parts", Value::List({first, second, third})}}));
}

void Analytics::Resource(ResourceFlow flow, std::string_view currency, int amount, std::string_view itemType,
                         std::string_view itemId) {
    // The flow is written by name, `Source` or `Sink`, not by its number; the amount is written as
    // given, without a sign for the flow.
    Record("Resource", Value::Map({{"Flow", NameOf(flow)},
                                   {"Currency", currency},
                                   {"Amount", amount},
                                   {"ItemType", itemType},
                                   {"ItemId", itemId}}));
}

void Analytics::Ad(AdAction action, AnalyticsAdType type, std::string_view network, std::string_view placement) {
    Record("Ad",
           Value::Map(
               {{"Action", NameOf(action)}, {"AdType", NameOf(type)}, {"Network", network}, {"Placement", placement}}));
}

void Analytics::Error(std::string_view severity, std::string_view message) {
    Record("Error", Value::Map({{"Severity", severity}, {"Message", message}}));
}

void Analytics::LevelComplete(std::string_view scene, const Value& parameters) {
    // The parameters stay under their own key, so their names cannot clash with `Scene` or
    // `Dimension`.
    Record("LevelComplete", Value::Map({{"Scene", scene}, {"Parameters", parameters}}));
}

void Analytics::LevelQuit(std::string_view scene, const Value& parameters) {
    Record("LevelQuit", Value::Map({{"Scene", scene}, {"Parameters", parameters}}));
}

void Analytics::Record(std::string_view kind, Value fields) {
    // Events from before `Enable` are lost, not kept for later.
    if (!_enabled) return;
    // Added last, so an event carries the dimension that is set when it is recorded.
    if (!_dimension.empty()) fields["Dimension"] = _dimension;
    _journal.Append(kind, fields);
}

} // namespace tarnhold::platform
