/*
 * Per-drawing data; DocVars.docData() gives the current drawing's record.
 */
#include "framework/DocData.h"

AcApDataManager<CDocData> DocVars;
