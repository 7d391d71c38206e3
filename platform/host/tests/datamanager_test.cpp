/*
 * Checks AcApDataManager, which keeps one value per document, makes it on the first docData() for
 * that document and drops it when the document closes; a subclass shows the map's size. A
 * destroyed manager must no longer hear of closing documents. Resource handles push and pop as a
 * stack, each push returning the previous one.
 */
#include <gtest/gtest.h>

#include "cad/resource.h"
#include "support/HostSession.h"

namespace cadhost {
namespace {

struct Flag {
    int value = 0;
};

class VisibleManager : public AcApDataManager<Flag> {
public:
    // m_dataMap is the base's map; its size counts the documents holding a value.
    std::size_t entries() const { return m_dataMap.size(); }
};

TEST(DataManager, EachDrawingHasItsOwnValueAndLosesItWhenClosed) {
    testing::HostSession session;
    DocumentManager& docs = session.host().documents();
    VisibleManager manager;
    Document* first = docs.current();
    manager.docData().value = 1;

    Document* second = docs.newDocument();
    // The new document is now current and gets a value made fresh.
    EXPECT_EQ(manager.docData().value, 0);  // made fresh for the new current drawing
    EXPECT_EQ(manager.docData(first).value, 1);
    EXPECT_EQ(manager.entries(), 2u);

    // Closing it drops its entry and makes the first document current again.
    docs.closeDocument(second);
    EXPECT_EQ(manager.entries(), 1u);
    EXPECT_EQ(docs.current(), first);
    EXPECT_EQ(manager.docData().value, 1);
}

TEST(DataManager, LeavesTheDocumentManagerWhenDestroyed) {
    testing::HostSession session;
    DocumentManager& docs = session.host().documents();
    {
        VisibleManager manager;
        manager.docData();
    }
    // Closing would notify a manager that no longer exists.
    docs.closeDocument(docs.current());
    EXPECT_EQ(docs.documentCount(), 0);
}

TEST(DataManager, ResourceHandlesNestAndComeBack) {
    testing::HostSession session;
    // These handles are only compared, never used.
    auto* a = reinterpret_cast<HINSTANCE>(0x1000);
    auto* b = reinterpret_cast<HINSTANCE>(0x2000);
    EXPECT_EQ(acDocManager->pushResourceHandle(a), nullptr);
    EXPECT_EQ(acDocManager->pushResourceHandle(b), a);
    EXPECT_EQ(cadCurrentResourceHandle(), b);
    acDocManager->popResourceHandle();
    EXPECT_EQ(cadCurrentResourceHandle(), a);
    acDocManager->popResourceHandle();
    EXPECT_EQ(cadCurrentResourceHandle(), nullptr);
}

}  // namespace
}  // namespace cadhost
