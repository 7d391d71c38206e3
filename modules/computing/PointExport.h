// The lofting-point tool's exports: its points, sorted by x, as a text file in code page 936 or as a
// word-processor document with a table of two points a row. Both take the chosen path, N, the points in
// entries 1 to N, the division boxes and the steps, and tell the user when they are done.
#pragma once

#include <span>
#include <string>

#include "Geometry.h"

inline constexpr char kPointsWritten[] = "\n\n    结果数据已成功写入文件 \n\n";

// Writes the text file (CR LF). A file that cannot be created is skipped without a word; one whose writing
// fails is reported as a report that could not be written, and leaves any earlier file as it was.
void WritePointsTxt(const std::string& path, int count, std::span<const vo6::Point3> points, int divideX,
                    int divideY, double stepX, double stepY);

// Writes the document through the word processor's automation: the word processor found running or
// started, a copy of the target that it holds open closed unsaved, a new document with the heading, the
// known data and the point table saved at the path, and the word processor shown with it. A word processor
// that can be neither found nor started is told in a message box. A call that fails ends the export there
// and reaches the framework's error report, once the word processor is shown again and every reference to
// it has been released.
void WritePointsDoc(const std::string& path, int count, std::span<const vo6::Point3> points, int divideX,
                    int divideY, double stepX, double stepY);
