// The report of a computing command, and the saving of its drawing.
//
// A command keeps one CReportOut on its stack, sets the title, the input labels and values, lets the user
// choose the report path and calls one writer per section. Every writer opens the report, writes and
// closes it again, so a report is a chain of independent appends; each section reaches the file whole or
// not at all. Reports are code page 936 with CR LF. A report that cannot be opened is skipped without a
// word (the user may have cancelled the path dialog); a write that fails once the file is open is
// reported, once per report.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Geometry.h"
#include "HostEdge.h"

namespace vo6 {

inline constexpr char kNullLabel[] = "null";  // an input item's label that marks the item absent
inline constexpr char kWriteFailed[] = "写报告文件失败";
inline constexpr char kSaveFailed[] = "存盘失败";
inline constexpr char kConvertFailed[] = "转变字符失败";
inline constexpr char kPathDialogTitle[] = "选择文件保存位置及文件名";
inline constexpr char kBadFileName[] = "文件名称不合法";

class CReportOut {
  public:
    CReportOut() = default;
    CReportOut(const CReportOut&) = delete;
    CReportOut& operator=(const CReportOut&) = delete;
    virtual ~CReportOut();

    // Creates the report: the title, the file's own path and the input rows. 0 when the report cannot be
    // opened; otherwise 0 when everything was written, EOF when not.
    int WriteInputSection();
    // "2：各线段长度：" and "i# = length" for lengths[1..count]. Returns as WriteInputSection.
    int WriteSegmentLengths(int count, std::span<const double> lengths);
    // The node section with points[1..count].
    void WriteNodeCoords(int count, std::span<const Point3> points);
    // The node section with points[first..first + count − 1], each numbered with its own index.
    void WriteNodeCoords(int count, int first, std::span<const Point3> points);
    // "2：各夹角角度" and "i# 角 = angle°" for angles[1..count]. Returns as WriteInputSection.
    int WriteAngles(int count, std::span<const double> angles);
    // The text and a line feed, then the labels of items 1 to 4 that are not "null", run together.
    void WriteTextLine(std::string_view text);
    // "备 注:" and the labels of items 1 to 4 as WriteTextLine writes them. Returns as WriteInputSection.
    int WriteRemarks();
    // Creates the report with exactly the text.
    void WriteText(std::string_view text);
    // Appends the text.
    void AppendText(std::string_view text);
    void CloseReportFile();

    // m_padded = the value with two decimals, or the integer, right-aligned in `width` blanks.
    void FormatRealField(double value, int width);
    void FormatIntField(int value, int width);

    // Asks for the report path in the host's file dialog; m_txtPath is set only when the user chose one.
    void ChooseReportPath();
    // Asks for the drawing path and saves the current drawing there with the host's "saveas".
    void SaveDrawingAs();

    std::string m_padded;
    int m_count = 0;                       // above 0: the first input row prints it in place of value 1
    std::array<double, 10> m_values{};     // input item k at [k − 1]
    std::array<std::string, 10> m_labels;  // input item k at [k − 1]; "null": the item is absent
    std::string m_title;
    std::string m_txtPath;
    std::string m_key;

  private:
    enum class Section { created, appended };
    void Open(Section section);
    void Put(std::string_view utf8);
    int Close();
    void PutLabelsRunTogether();
    // The heading, then one line per values[1..count].
    int WriteNumbered(std::string_view heading, int count, std::span<const double> values,
                      std::string (*line)(int index, double value));

    std::string m_line;
    std::optional<std::string> m_section;  // the section a writer is writing, until it closes the report
    bool m_sectionAppends = false;
    bool m_writeFailed = false;
    bool m_failureShown = false;
};

// Whether a name the user typed may become a file name (the report's and drawing's, the point list's): not
// when it holds a NUL byte, which would name the file by what comes before it. A refused name is told.
bool AcceptFileName(std::string_view name);

// Where both path dialogs start: the host's folder (the found path of "acad.exe" with every trailing
// character that occurs in "acad.exe" removed), then Rumo/Result/, then the key; the key alone when the
// host's program was not found.
std::string DefaultSavePath(std::string_view foundHostProgram, std::string_view key);

// The key as the drawing dialog proposes it: without the report's extension ".TXT" (in any case) that the
// user may have typed, so that the drawing's default path never names the report just written.
std::string DrawingKey(std::string_view key);

// The host's "saveas" into the chosen path, answering Yes to replacing an existing file when one is asked:
// the host asks when a file exists there that is not the current drawing itself (compared regardless of the
// case of single-byte letters).
CommandArgs SaveAsCommand(const std::string& chosenPath, bool fileExists, std::string_view currentDrawing);

}  // namespace vo6
