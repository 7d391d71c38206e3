// Documents: the open drawings, the current one, resources, the command-line queue and reactors.
#pragma once

#include <map>

#include "cad/rx.h"

class AcDbDatabase;

class AcApDocument : public AcRxObject {
public:
    virtual const char* fileName() const = 0;  // full path; for an unsaved drawing its name ("Drawing1.dwg")
    virtual const char* docTitle() const = 0;  // the name without the folder
    virtual AcDbDatabase* database() const = 0;
};

class AcApDocManagerReactor : public AcRxObject {
public:
    virtual void documentCreated(AcApDocument*) {}
    virtual void documentToBeDestroyed(AcApDocument*) {}
    virtual void documentBecameCurrent(AcApDocument*) {}
};

class AcApDocManager : public AcRxObject {
public:
    virtual AcApDocument* curDocument() const = 0;
    virtual AcApDocument* mdiActiveDocument() const = 0;
    virtual int documentCount() const = 0;

    // Makes a module's resources the ones dialogs and pictures load from, until the matching pop.
    virtual HINSTANCE pushResourceHandle(HINSTANCE resources) = 0;
    virtual void popResourceHandle() = 0;

    // Queues text on the document's command line; the host runs it once the caller has returned and the
    // command line is idle, in the order queued.
    virtual Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const char* text, bool activate = true,
                                                  bool wrapUpInactiveDoc = false, bool echoString = true) = 0;

    virtual void addReactor(AcApDocManagerReactor* reactor) = 0;
    virtual void removeReactor(AcApDocManagerReactor* reactor) = 0;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// Per-document data of a module: one T per open document, made on first use while that document is current,
// and dropped when the host is about to destroy the document.
template <class T>
class AcApDataManager : public AcApDocManagerReactor {
public:
    AcApDataManager() { acDocManager->addReactor(this); }
    ~AcApDataManager() override { acDocManager->removeReactor(this); }
    AcApDataManager(const AcApDataManager&) = delete;
    AcApDataManager& operator=(const AcApDataManager&) = delete;

    T& docData() { return docData(acDocManager->curDocument()); }
    T& docData(AcApDocument* doc) { return m_dataMap[doc]; }

    void documentToBeDestroyed(AcApDocument* doc) override { m_dataMap.erase(doc); }

protected:
    std::map<AcApDocument*, T> m_dataMap;
};
