/*
 * Builds a command's text report section by section and helps save its drawing. Each writer calls
 * Open, then Put for every line, then Close: Put converts the text to code page 936 into
 * m_section, and Close sends the whole buffer to the file in one call. It replaces the report for
 * the input section and for WriteText, and appends for every other section. A failure is recorded
 * in m_writeFailed for the current section and in m_failureShown for the whole report. The free
 * functions build the dialogs' start paths and the host's saveas arguments.
 */
#include "ReportOut.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Text.h"
#include "cadwin/codepage.h"
#include "cadwin/files.h"

namespace vo6 {

CReportOut::~CReportOut() {
    // A section still open when the report goes is written rather than lost.
    Close();
}

void CReportOut::Open(Section section) {
    // Any section a writer left open is flushed first, so two sections never merge.
    Close();
    m_section = std::string();
    m_sectionAppends = section == Section::appended;
}

void CReportOut::Put(std::string_view utf8) {
    // Text put outside an open section is dropped.
    if (!m_section) return;
    const std::optional<std::string> bytes = cadwin::toTextFile936(utf8);
    if (bytes)
        m_section->append(*bytes);
    else
        m_writeFailed = true;
}

int CReportOut::Close() {
    if (!m_section) return 0;
    // Moved out and reset, so a second Close finds nothing and returns 0.
    const std::string section = *std::move(m_section);
    m_section.reset();
    // The section goes to the disk whole or not at all: the report is replaced by one that holds it, so a
    // section that cannot be written leaves the report as the sections before it made it.
    bool failed = std::exchange(m_writeFailed, false);
    if (!failed) {
        const cadwin::Replacement written = m_sectionAppends ? cadwin::AppendToFile(m_txtPath, section)
                                                             : cadwin::ReplaceFile(m_txtPath, section);
        // Not opened: nothing is written and there is no alert, and the failure flag has already
        // been cleared for the next section.
        if (!written.opened) return 0;
        failed = !written;
    }
    // One alert tells the user the report is incomplete; the sections after it would only repeat it.
    if (failed && !m_failureShown) {
        m_failureShown = true;
        hostEdge().alert(kWriteFailed);
    }
    return failed ? EOF : 0;
}

int CReportOut::WriteInputSection() {
    Open(Section::created);
    m_line = Format("\n%s\n\n", m_title.c_str());
    Put(m_line);
    Put("㈠：输入数据：\n");
    m_line = Format("数据文件名称：%s\n", m_txtPath.c_str());
    Put(m_line);
    const auto absent = [this](int item) { return m_labels[item - 1] == kNullLabel; };
    const auto label = [this](int item) { return m_labels[item - 1].c_str(); };
    const auto value = [this](int item) { return m_values[item - 1]; };
    // Items go in pairs 1–2, 3–4 up to 9–10; a pair whose first item is absent is skipped even
    // when its second is present.
    for (int first = 1; first <= 9; first += 2) {
        if (absent(first)) continue;
        const int second = first + 1;
        // With m_count 12, the first row prints label 1 with 12, and value 1 is not used.
        if (first == 1 && m_count > 0) {
            m_line = absent(second) ? Format("%s%i\n", label(first), m_count)
                                    : Format("%s%i                %s%.2lf\n", label(first), m_count,
                                             label(second), value(second));
        } else {
            m_line = absent(second) ? Format("%s%.2lf\n", label(first), value(first))
                                    : Format("%s%.2lf      %s%.2lf\n", label(first), value(first),
                                             label(second), value(second));
        }
        Put(m_line);
    }
    return Close();
}

int CReportOut::WriteNumbered(std::string_view heading, int count, std::span<const double> values,
                              std::string (*line)(int index, double value)) {
    Open(Section::appended);
    Put(heading);
    // Entry 0 is skipped; the loop stops at count or at the end of the span, whichever comes
    // first.
    for (int i = 1; i <= count && static_cast<std::size_t>(i) < values.size(); ++i) {
        m_line = line(i, values[i]);
        Put(m_line);
    }
    return Close();
}

int CReportOut::WriteSegmentLengths(int count, std::span<const double> lengths) {
    return WriteNumbered("2：各线段长度：\n", count, lengths,
                         [](int i, double length) { return Format("%i# = %.2lf\n", i, length); });
}

void CReportOut::WriteNodeCoords(int count, std::span<const Point3> points) {
    WriteNodeCoords(count, 1, points);
}

void CReportOut::WriteNodeCoords(int count, int first, std::span<const Point3> points) {
    Open(Section::appended);
    Put("㈡：计算结果：\n");
    Put("1：各节点坐标：\n");
    // First 3 and count 2 print pt3 and pt4; a negative first starts at 0.
    for (int i = std::max(first, 0); i < first + count && static_cast<std::size_t>(i) < points.size(); ++i) {
        m_line = Format("pt%i = %.2lf,%.2lf,%.2lf  \n", i, points[i].x, points[i].y, points[i].z);
        Put(m_line);
    }
    Close();
}

int CReportOut::WriteAngles(int count, std::span<const double> angles) {
    return WriteNumbered("2：各夹角角度\n", count, angles,
                         [](int i, double angle) { return Format("%i# 角 = %.2lf°\n", i, angle); });
}

void CReportOut::PutLabelsRunTogether() {
    for (int item = 1; item <= 4; ++item)
        if (m_labels[item - 1] != kNullLabel) Put(m_labels[item - 1]);
}

void CReportOut::WriteTextLine(std::string_view text) {
    Open(Section::appended);
    Put(text);
    Put("\n");
    PutLabelsRunTogether();
    Close();
}

int CReportOut::WriteRemarks() {
    Open(Section::appended);
    Put("备 注:\n");
    PutLabelsRunTogether();
    return Close();
}

void CReportOut::WriteText(std::string_view text) {
    Open(Section::created);
    Put(text);
    Close();
}

void CReportOut::AppendText(std::string_view text) {
    Open(Section::appended);
    Put(text);
    Close();
}

void CReportOut::CloseReportFile() {
    Close();
}

namespace {

std::string padded(const std::string& text, int width) {
    const std::size_t blanks =
        width > 0 ? std::max<std::size_t>(static_cast<std::size_t>(width), text.size()) - text.size() : 0;
    return std::string(blanks, ' ') + text;
}

}  // namespace

void CReportOut::FormatRealField(double value, int width) {
    // On a non-finite value m_padded keeps its previous text.
    if (!std::isfinite(value)) {
        hostEdge().alert(kConvertFailed);
        return;
    }
    m_padded = padded(Format("%.2f", value), width);
}

void CReportOut::FormatIntField(int value, int width) {
    m_padded = padded(Format("%d", value), width);
}

void CReportOut::ChooseReportPath() {
    // A host program that is not found gives "", so the dialog starts at the key alone.
    const std::string start = DefaultSavePath(hostEdge().findFile("acad.exe").value_or(""), m_key);
    if (const std::optional<std::string> chosen = hostEdge().getFile({kPathDialogTitle, start, "txt", 1}))
        m_txtPath = *chosen;
}

void CReportOut::SaveDrawingAs() {
    const std::string start =
        DefaultSavePath(hostEdge().findFile("acad.exe").value_or(""), DrawingKey(m_key));
    const std::optional<std::string> chosen = hostEdge().getFile({kPathDialogTitle, start, "dwg", 1});
    if (!chosen) return;
    // The current drawing's full path, which SaveAsCommand compares with the chosen one to decide
    // whether the host will ask about replacing.
    const std::string current = hostEdge().getVarText("DWGPREFIX") + hostEdge().getVarText("DWGNAME");
    const bool exists = hostEdge().findFile(*chosen).has_value();
    if (!hostEdge().command(SaveAsCommand(*chosen, exists, current))) hostEdge().alert(kSaveFailed);
}

bool AcceptFileName(std::string_view name) {
    if (name.find('\0') == std::string_view::npos) return true;
    hostEdge().alert(kBadFileName);
    return false;
}

std::string DefaultSavePath(std::string_view foundHostProgram, std::string_view key) {
    if (foundHostProgram.empty()) return std::string(key);
    constexpr std::string_view program = "acad.exe";
    std::string_view folder = foundHostProgram;
    while (!folder.empty() && program.find(folder.back()) != std::string_view::npos) folder.remove_suffix(1);
    return std::string(folder) + "Rumo/Result/" + std::string(key);
}

std::string DrawingKey(std::string_view key) {
    constexpr std::string_view report = ".TXT";
    // "Part.txt" becomes "Part"; a key shorter than four characters is kept as it is.
    if (key.size() >= report.size() && EqualIgnoringCase(key.substr(key.size() - report.size()), report))
        key.remove_suffix(report.size());
    return std::string(key);
}

CommandArgs SaveAsCommand(const std::string& chosenPath, bool fileExists, std::string_view currentDrawing) {
    CommandArgs args{std::string("saveas"), std::string(), chosenPath};
    // Both conditions are needed: saving onto the current drawing itself gets no "y".
    if (fileExists && !EqualIgnoringCase(chosenPath, currentDrawing)) args.emplace_back(std::string("y"));
    return args;
}

}  // namespace vo6
