// KELDA's resources: the shell's ids, and the pictures.
#include "calcids.h"

// Shown at start-up, when no type is selected, and last in the help cycle.
#define IDB_START 138
#define IDB_HELP 181
#define IDB_INDEX1 145
#define IDB_INDEX2 146

// The ids are not in type order (type 3 is 142, type 4 is 141), and 145 and 146 belong to the
// index pictures; each table entry names its own id.
#define IDB_TYPE01 139
#define IDB_TYPE02 140
#define IDB_TYPE03 142
#define IDB_TYPE04 141
#define IDB_TYPE05 143
#define IDB_TYPE06 144
#define IDB_TYPE07 147
#define IDB_TYPE08 148
#define IDB_TYPE09 149
#define IDB_TYPE10 150
#define IDB_TYPE11 151
#define IDB_TYPE12 152
#define IDB_TYPE13 153
#define IDB_TYPE14 154
#define IDB_TYPE15 155
#define IDB_TYPE16 156
#define IDB_TYPE17 157
#define IDB_TYPE18 158
#define IDB_TYPE19 159
#define IDB_TYPE20 160
#define IDB_TYPE21 161
#define IDB_TYPE22 164
#define IDB_TYPE23 165
#define IDB_TYPE24 167
#define IDB_TYPE25 168
#define IDB_TYPE26 169
#define IDB_TYPE27 170
#define IDB_TYPE28 171
#define IDB_TYPE29 172
#define IDB_TYPE30 173
#define IDB_TYPE31 174
#define IDB_TYPE32 175
