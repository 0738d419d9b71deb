// Everything that a screen's source file commonly needs. Headers include only what they use.
#pragma once

#include "client/app/Events.h"
#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/app/SoundUtil.h"
#include "client/ui/toolkit/Buttons.h"
#include "client/ui/toolkit/Effects.h"
#include "client/ui/toolkit/Fields.h"
#include "client/ui/toolkit/Icons.h"
#include "client/ui/toolkit/Labels.h"
#include "client/ui/toolkit/Nodes.h"
#include "client/ui/toolkit/Scaling.h"
#include "client/ui/toolkit/Toast.h"
#include "engine/Engine.h"
