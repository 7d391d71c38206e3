#include "framework/DataOut.h"

#include <cstdio>

#include "cad/ads.h"
#include "cadui/dialog.h"
#include "cadwin/codepage.h"
#include "cadwin/files.h"
#include "cadwin/printable.h"

namespace dataout {

std::string HostFolderFromExecutable(const std::string& executablePath) {
    const std::string::size_type kept = executablePath.find_last_not_of("acad.exe");
    return kept == std::string::npos ? std::string() : executablePath.substr(0, kept + 1);
}

bool IsPlainFileName(const std::string& key) {
    if (key.empty() || key == "." || key == "..") return false;
    // Judged by its characters: a key that is not UTF-8 would name its files with bytes nobody typed.
    if (cadwin::validUtf8(key) != key) return false;
    for (std::size_t at = 0; at < key.size(); ++at) {
        if (key[at] == '/' || key[at] == '\\' || cadwin::controlCharacterLength(key, at) > 0) return false;
    }
    return true;
}

}  // namespace dataout

namespace {

constexpr const char kDemoFolder[] = "Rumo/DEMO/";
constexpr const char kResultFolder[] = "Rumo/Result/";

// The host's program folder as the host's own search finds it, through a buffer of the size the suite
// has always used.
std::string hostFolder() {
    char found[200] = "";
    if (acedFindFile("acad.exe", found, sizeof found) != RTNORM) return {};
    return dataout::HostFolderFromExecutable(found);
}

std::string pathOf(const std::string& folder, const char* subfolder, const CString& key,
                   const char* extension) {
    if (folder.empty()) return {};
    return folder + subfolder + key.GetString() + extension;
}

}  // namespace

bool CDataOut::keyIsPlainName() {
    // The whole key: one with a NUL byte would be cut there when the files are named.
    if (dataout::IsPlainFileName(m_key.str())) return true;
    if (!m_keyRefusalShown) acedAlert("文件名称不合法");
    m_keyRefusalShown = true;
    return false;
}

void CDataOut::CopyTxt() {
    if (!keyIsPlainName()) return;
    const std::string folder = hostFolder();
    const std::string source = pathOf(folder, kDemoFolder, m_key, ".TXT");
    const std::string destination = pathOf(folder, kResultFolder, m_key, ".TXT");

    std::FILE* in = source.empty() ? nullptr : std::fopen(source.c_str(), "rb");
    if (in == nullptr) {
        AfxMessageBox("DEMO文件没有找到!", MB_OK);
        return;
    }
    const bool copied = !destination.empty() && cadwin::ReplaceFile(destination, [in](std::FILE* out) {
        return cadwin::CopyStream(in, out);
    });
    std::fclose(in);
    if (!copied) AfxMessageBox("建立TEXT文件失败", MB_OK);
}

void CDataOut::InsertDwg() {
    if (!keyIsPlainName()) return;
    const std::string folder = hostFolder();
    const std::string drawing = pathOf(folder, kDemoFolder, m_key, ".DWG");
    const std::string result = pathOf(folder, kResultFolder, m_key, ".DWG");

    const ads_point origin = {0, 0, 0};
    if (acedCommand(RTSTR, "-INSERT", RTSTR, drawing.c_str(), RTPOINT, origin, RTSTR, "", RTSTR, "", RTSTR,
                    "", RTNONE) != RTNORM) {
        acedAlert("画图失败");
    }
    if (acedCommand(RTSTR, "zoom", RTSTR, "e", RTNONE) != RTNORM) acedAlert("缩放失败");
    if (acedCommand(RTSTR, "zoom", RTSTR, "s", RTSTR, "0.9x", RTNONE) != RTNORM) acedAlert("缩放失败");
    if (acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, result.c_str(), RTNONE) != RTNORM)
        acedAlert("存图失败");
}
