/*
 * Hands the integer it is called with to the animator; as the three operations share one
 * parameter, the last call wins.
 */
#include "game/framework/ui/GeneralAnimationEventHandler.h"

#include "engine/animation/Animator.h"

namespace tarnhold {

DESCRIBE(GeneralAnimationEventHandler) {
    FIELDS(_anim);
    OPERATIONS(SetGeneralIntOneParameter, SetGeneralIntTwoParameter, SetGeneralIntThreeParameter);
}

void GeneralAnimationEventHandler::SetGeneralIntOneParameter(int status) {
    _anim->SetInteger("GeneralIntOne", status);
}

} // namespace tarnhold
