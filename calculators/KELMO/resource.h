// KELMO's resources: the shell's ids, and the pictures.
#include "calcids.h"

#define IDB_FORMULA 130
#define IDB_START 131
// Each press of the help button shows the next of IDB_HELP, the two index pictures, the two trim
// pictures and IDB_START, then starts over.
#define IDB_HELP 163
#define IDB_INDEX1 148
#define IDB_INDEX2 158
#define IDB_TRIM_PLAIN 161
#define IDB_TRIM_FLANGED 162

// The type ids run from 132 but leave 148 and 158 to the index pictures.
#define IDB_TYPE01 132
#define IDB_TYPE02 133
#define IDB_TYPE03 134
#define IDB_TYPE04 135
#define IDB_TYPE05 136
#define IDB_TYPE06 137
#define IDB_TYPE07 138
#define IDB_TYPE08 139
#define IDB_TYPE09 140
#define IDB_TYPE10 141
#define IDB_TYPE11 142
#define IDB_TYPE12 143
#define IDB_TYPE13 144
#define IDB_TYPE14 145
#define IDB_TYPE15 146
#define IDB_TYPE16 147
#define IDB_TYPE17 149
#define IDB_TYPE18 150
#define IDB_TYPE19 151
#define IDB_TYPE20 152
#define IDB_TYPE21 153
#define IDB_TYPE22 154
#define IDB_TYPE23 155
#define IDB_TYPE24 156
#define IDB_TYPE25 157
#define IDB_TYPE26 159
#define IDB_TYPE27 160
