// Resource ids of the about-box picture program (directives only: the resource compiler reads this header).
#pragma once

#define IDB_ABOUT 101
