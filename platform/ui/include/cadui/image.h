// What a picture handle points at: a picture compiled into a module's resources.
#pragma once

#include "cadui/resourcedata.h"
#include "cadui/types.h"

struct HBITMAP__ {
    const cadui::res::Picture* picture = nullptr;
    int resourceId = -1;  // the number of the bitmap resource it was loaded from
};

struct HICON__ {
    const cadui::res::Picture* picture = nullptr;
};
