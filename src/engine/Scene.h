#pragma once

// All that a component, an asset or their source files usually need of the engine.

#include "core/Format.h"
#include "core/Random.h"
#include "engine/scene/Action.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
