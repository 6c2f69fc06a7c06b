/*
 * Makes the list of templates known to data as one field.
 */
#include "game/framework/config/RawObjectTemplateList.h"

namespace tarnhold {

DESCRIBE(RawObjectTemplateList) {
    FIELDS(ObjectTemplates);
}

} // namespace tarnhold
