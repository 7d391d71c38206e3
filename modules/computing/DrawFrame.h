// The computing module's hold on the drawing: the frame of system variables around what a command draws,
// its layers, and entities appended to model space directly through the database.
#pragma once

#include "cad/db.h"

// Opens a drawing frame: OSMODE, BLIPMODE and CMDECHO to 0 and CLAYER to "0", each variable's value
// saved in its slot first. True only when all four were set.
bool SaveDrawSysVars();
// Closes the frame: each variable back to the value its slot holds. Failures are not told.
void RestoreDrawSysVars();

// Reads the variable into the slot, then sets the new value; true when the host set it.
bool ExchangeSysVar(const char* name, const resbuf& newValue, resbuf& slot);
// Sets the variable to the slot's value; true when the host set it. A text the slot held is released.
bool PutSysVar(const char* name, resbuf& slot);

// Makes sure the layer exists, thawed, in the colour (an existing layer keeps its on and locked states),
// and makes it current when asked.
void SetupLayer(const char* layerName, Adesk::UInt16 colorIndex, bool makeCurrent);

// Entities appended to the model space of the working database, on the current layer.
void AppendModelLine(const AcGePoint3d& start, const AcGePoint3d& end);
// Counter-clockwise from startAngle to endAngle, in radians.
void AppendModelArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle);
// Attached at its top centre.
void AppendMText(const char* text, const AcGePoint3d& location, double height, double rotation);
