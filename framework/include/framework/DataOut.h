// The prepared result of a command: the text file and the drawing stored under the command's result key in
// Rumo/DEMO/ below the host's program folder, delivered into Rumo/Result/ and into the current drawing.
#pragma once

#include <string>

#include "cadui/cstring.h"

class CDataOut {
public:
    CDataOut() = default;
    virtual ~CDataOut() = default;
    CDataOut(const CDataOut&) = delete;
    CDataOut& operator=(const CDataOut&) = delete;

    // Copies Rumo/DEMO/KEY.TXT to Rumo/Result/KEY.TXT. Each failure is told in a message box.
    void CopyTxt();
    // Inserts Rumo/DEMO/KEY.DWG at the origin, zooms to it and saves the current drawing as
    // Rumo/Result/KEY.DWG; each step that fails is told in an alert and the next step still runs.
    void InsertDwg();

    CString m_key;

private:
    // False, after telling the user once, when the key would lead outside the result folders.
    bool keyIsPlainName();
    bool m_keyRefusalShown = false;
};

namespace dataout {

// The host's program folder with its final '/', from the full path of the host's executable: every trailing
// character that occurs in "acad.exe" is removed. Empty when the executable was not found.
std::string HostFolderFromExecutable(const std::string& executablePath);

// A key names a file in the result folders only when it is a plain file name: well-formed UTF-8, not empty,
// no folder separator, not "." or "..", no control character (C0 with the NUL byte, DEL, C1).
bool IsPlainFileName(const std::string& key);

}  // namespace dataout
