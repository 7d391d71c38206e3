// The resource a form program's resource script gives its application icon under (directives only: the
// resource compiler reads this header too).
#pragma once

#define MAINICON 1
