// Drawings as the host's documents see them: made new, or read from a file.
#pragma once

#include <memory>
#include <string>

class AcDbDatabase;

namespace cadhost {

std::unique_ptr<AcDbDatabase> newDatabase();
// Reads a drawing file; on failure returns null and says why in error, touching nothing else.
std::unique_ptr<AcDbDatabase> readDatabase(const std::string& path, std::string& error);

}  // namespace cadhost
