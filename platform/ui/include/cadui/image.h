// What a picture handle points at: a picture compiled into a module's resources.
#pragma once

#include "cadui/resourcedata.h"
#include "cadui/types.h"

struct HBITMAP__ {
    const cadui::res::Picture* picture = nullptr;
};

struct HICON__ {
    const cadui::res::Picture* picture = nullptr;
};
