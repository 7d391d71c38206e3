// The dialog framework: text, windows, controls, message maps, dialogs and data exchange, module
// attachment, message boxes and exceptions, under the names the suite's code uses.
#pragma once

#include "cadui/app.h"
#include "cadui/cstring.h"
#include "cadui/controls.h"
#include "cadui/dc.h"
#include "cadui/dialog.h"
#include "cadui/menu.h"
#include "cadui/exception.h"
#include "cadui/module.h"
#include "cadui/object.h"
#include "cadui/types.h"
#include "cadui/wnd.h"
