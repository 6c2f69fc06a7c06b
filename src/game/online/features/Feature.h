/*
 * Combines a feature's global definition with the player's treatment, and lets the global status
 * choose which payload is in force. The payload type has to offer a default value, equality and
 * ToString, as the templates rely on all three.
 */
#pragma once

#include "core/Schema.h"

namespace tarnhold {

NAMED_ENUM(FeatureStatus, None, Enabled, Disabled, TreatmentOrEnabled, TreatmentOrDisabled);

/// What the title data says of a feature, for every player.
template <class T>
struct FeatureDefinition {
    static void Describe(Schema<FeatureDefinition>& schema) { FIELDS(Data, Status); }
    bool operator==(const FeatureDefinition&) const = default;

    T Data{};
    FeatureStatus Status = FeatureStatus::None;
};

/// A remotely tuned rule: its global definition, and the player's own A/B treatment if there is one.
template <class T>
struct Feature {
    static void Describe(Schema<Feature>& schema) { FIELDS(Id, GlobalFeatureDefinition, TreatmentFeatureDefinition); }
    bool operator==(const Feature&) const = default;

    T GetActiveFeatureDefinition() const {
        // Enabled ignores a treatment. With a global count of 1 and a treatment of 3,
        // TreatmentOrEnabled gives 3, and 1 without the treatment. TreatmentOrDisabled needs no
        // check, since a missing treatment already is the default payload that the off states
        // return.
        switch (GlobalFeatureDefinition.Status) {
        case FeatureStatus::Enabled: return GlobalFeatureDefinition.Data;
        case FeatureStatus::TreatmentOrEnabled:
            return HasTreatment() ? TreatmentFeatureDefinition : GlobalFeatureDefinition.Data;
        case FeatureStatus::TreatmentOrDisabled: return TreatmentFeatureDefinition;
        default: return {};
        }
    }

    // A treatment equal to the default payload cannot be told from having none.
    bool HasTreatment() const { return TreatmentFeatureDefinition != T{}; }

    std::string ToString() const {
        return fmt::format("Feature:\nName: {}\n\nType: {}\n\nFeature status: {}\n\nGlobal: {}\n\nTreatment: {}", Id,
                           TypeName(typeid(T)), GlobalFeatureDefinition.Status, GlobalFeatureDefinition.Data.ToString(),
                           HasTreatment() ? TreatmentFeatureDefinition.ToString() : "None");
    }

    std::string Id{};
    FeatureDefinition<T> GlobalFeatureDefinition{};
    T TreatmentFeatureDefinition{};
};

} // namespace tarnhold
