// The drawing database.
#pragma once

#include "cad/rx.h"

class AcDbDatabase : public AcRxObject {
public:
    AcDbDatabase() = default;
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;
};
