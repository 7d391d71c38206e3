// The host's system variables as the tests read and set them.
#pragma once

#include <gtest/gtest.h>

#include "cad/ads.h"

namespace vo6::test {

inline short ShortVariable(const char* name) {
    resbuf value{};
    EXPECT_EQ(acedGetVar(name, &value), RTNORM) << name;
    return value.resval.rint;
}

inline void SetShortVariable(const char* name, short value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    EXPECT_EQ(acedSetVar(name, &rb), RTNORM) << name;
}

}  // namespace vo6::test
