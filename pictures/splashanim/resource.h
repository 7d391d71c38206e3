// Resource ids of the welcome picture program (directives only: the resource compiler reads this header).
#pragma once

#define IDB_WELCOME 101
