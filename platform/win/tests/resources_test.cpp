#include <gtest/gtest.h>

#include <vector>

#include "cad/resource.h"

namespace {

// A module handle of the test's own: nothing else registers under it.
HINSTANCE testModule() {
    static int anchor = 0;
    return reinterpret_cast<HINSTANCE>(&anchor);
}

std::vector<int> ids(const std::vector<const CadResource*>& resources) {
    std::vector<int> out;
    for (const CadResource* r : resources) out.push_back(r->id);
    return out;
}

// A module's resources of a type are the ones its lookups find: every table's in registration order, an id
// that an earlier table holds already left out, other types and other modules' resources apart.
TEST(Resources, AModuleListsTheResourcesItsLookupsFind) {
    static const char first[] = "first", second[] = "second";
    static const CadResource scriptA[] = {
        {RT_DIALOG, 200, first, 0}, {RT_BITMAP, 201, first, 0}, {RT_DIALOG, 102, first, 0}};
    static const CadResource scriptB[] = {{RT_DIALOG, 102, second, 0}, {RT_DIALOG, 300, second, 0}};
    static int other = 0;
    static const CadResource elsewhere[] = {{RT_DIALOG, 400, first, 0}};
    const HINSTANCE otherModule = reinterpret_cast<HINSTANCE>(&other);

    EXPECT_TRUE(cadModuleResources(testModule(), RT_DIALOG).empty());
    cadRegisterResources(testModule(), scriptA, 3);
    cadRegisterResources(testModule(), scriptB, 2);
    cadRegisterResources(otherModule, elsewhere, 1);

    const std::vector<const CadResource*> dialogs = cadModuleResources(testModule(), RT_DIALOG);
    EXPECT_EQ(ids(dialogs), (std::vector<int>{200, 102, 300}));
    EXPECT_EQ(dialogs[1], &scriptA[2]);
    EXPECT_EQ(ids(cadModuleResources(testModule(), RT_BITMAP)), std::vector<int>{201});
    EXPECT_TRUE(cadModuleResources(testModule(), RT_STRING).empty());

    cadUnregisterResources(testModule(), scriptA);
    EXPECT_EQ(ids(cadModuleResources(testModule(), RT_DIALOG)), (std::vector<int>{102, 300}));
    cadUnregisterResources(testModule());
    cadUnregisterResources(otherModule);
    EXPECT_TRUE(cadModuleResources(testModule(), RT_DIALOG).empty());
}

}  // namespace
