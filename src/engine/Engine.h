#pragma once

// What nearly every behaviour needs. Widgets, the map's parts, audio and HTTP are included by name.
#include <fmt/core.h>

#include "engine/Forward.h"
#include "engine/base/Clock.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Localization.h"
#include "engine/data/Settings.h"
#include "engine/data/Store.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Singleton.h"
#include "engine/tween/Tween.h"
