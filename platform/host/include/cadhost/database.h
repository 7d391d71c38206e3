// The host's side of the SDK's drawing database: the drawing behind an AcDbDatabase, and ids of its
// objects.
#pragma once

#include <memory>
#include <optional>

#include "cad/db.h"
#include "cadhost/drawing.h"

namespace cadhost {

std::unique_ptr<AcDbDatabase> newDatabase();
std::unique_ptr<AcDbDatabase> makeDatabase(Drawing drawing);

Drawing& drawingOf(AcDbDatabase& database);
const Drawing& drawingOf(const AcDbDatabase& database);

AcDbObjectId objectIdOf(const AcDbDatabase& database, Handle handle);
// The handle an id names in this database; nothing for an id of another drawing or none.
std::optional<Handle> handleOf(const AcDbDatabase& database, AcDbObjectId id);

}  // namespace cadhost
