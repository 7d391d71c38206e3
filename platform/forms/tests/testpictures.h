// Ids of the forms tests' pictures.
#pragma once

#define IDB_QUADS 101
#define IDB_HALVES 102
