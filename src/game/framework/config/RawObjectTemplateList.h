#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Template.h"

namespace tarnhold {

/// A plain list of templates, for use inside other assets.
class RawObjectTemplateList final : public Asset {
public:
    static void Describe(Schema<RawObjectTemplateList>& schema);

    std::vector<Template> ObjectTemplates;
};

} // namespace tarnhold
