// The toolkit's keys and modifier state as a form's key events name them.
#pragma once

#include "cadforms/forms.h"

namespace cadforms {

// The virtual-key code of a key of the toolkit (Fl::event_key()); 0 for a key that has none.
WORD virtualKey(int key);
// The modifier keys and mouse buttons held (Fl::event_state()).
TShiftState shiftState(int state);

}  // namespace cadforms
