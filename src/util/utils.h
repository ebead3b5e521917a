#pragma once

// All of Zemlorak::Utils, the helpers that the whole game shares. Each header below holds one idea.

#include "util/alignment.h"
#include "util/colors.h"
#include "util/device_class.h"
#include "util/directory_listing.h"
#include "util/layers.h"
#include "util/rounding.h"
#include "util/shapes.h"
#include "util/text_codecs.h"
#include "util/touch_screen.h"
