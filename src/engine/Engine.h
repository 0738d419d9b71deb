// Everything that a screen commonly needs, for source files. Headers include only what they use.
#pragma once

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ClippingNode.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/PageView.h"
#include "engine/widget/ProgressBar.h"
