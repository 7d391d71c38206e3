// The per-document accepted flag: a parameter dialog's OK sets it in the current drawing, and the command
// delivers its result only when it is set.
#pragma once

#include "cad/docman.h"

class CDocData {
public:
    CDocData() = default;
    CDocData(const CDocData&) = default;
    CDocData& operator=(const CDocData&) = default;
    ~CDocData() = default;

    Adesk::UInt8 m_accepted = 0;  // 1: the dialog of the current command in this drawing ended with OK
};

// The module's one per-document data manager.
extern AcApDataManager<CDocData> DocVars;
