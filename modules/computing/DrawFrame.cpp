/*
 * Keeps the drawing frame and the module's direct writes to the drawing. SaveDrawSysVars swaps
 * four system variables for their drawing values and keeps each old value in that variable's slot.
 * RestoreDrawSysVars writes the slots back and empties them, so it needs a save before it.
 * SetupLayer creates or updates a layer through the layer table. The Append functions open model
 * space of the working database for each entity they add.
 */
#include "DrawFrame.h"

#include <array>
#include <cstdlib>

namespace {

// The values the variables had when the last frame was opened; each frame overwrites them.
struct SavedVariable {
    const char* name;
    resbuf inFrame;  // the value while the frame is open
    // The value read just before the frame opened. Each save releases it and reads it again, and
    // each restore writes it back and empties it.
    resbuf slot;
};

resbuf Short(short value) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    return rb;
}

resbuf Text(const char* value) {
    resbuf rb{};
    rb.restype = RTSTR;
    // The host's resbuf takes a non-const pointer. inFrame values never reach ReleaseSlot, so the
    // literal is never freed.
    rb.resval.rstring = const_cast<char*>(value);
    return rb;
}

// The array's order is the order in which variables are saved and restored, so CLAYER is set to
// "0" last.
std::array<SavedVariable, 4> savedVariables{{
    {"OSMODE", Short(0), {}},    // no running object snaps
    {"BLIPMODE", Short(0), {}},  // no blip marks
    {"CMDECHO", Short(0), {}},   // the host's commands run without echo
    {"CLAYER", Text("0"), {}},   // the standard layer
}};

// A text the host handed out with the slot's value is the module's to release.
void ReleaseSlot(resbuf& slot) {
    if (slot.restype == RTSTR) std::free(slot.resval.rstring);
    // Resetting the type to 0 makes a second release free nothing.
    slot = resbuf{};
}

// Appends to model space and closes the entity (which deletes one that could not be appended).
void AppendToModelSpace(AcDbEntity* entity) {
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* modelSpace = nullptr;
    acdbHostApplicationServices()->workingDatabase()->getBlockTable(blocks, AcDb::kForRead);
    if (blocks != nullptr) {
        blocks->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForWrite);
        // The block table is closed as soon as model space is open. If either open fails, the
        // entity is still closed and nothing is appended.
        blocks->close();
    }
    if (modelSpace != nullptr) modelSpace->appendAcDbEntity(entity);
    entity->close();
    if (modelSpace != nullptr) modelSpace->close();
}

}  // namespace

bool ExchangeSysVar(const char* name, const resbuf& newValue, resbuf& slot) {
    // Frees any text left by a save that was never restored before the slot is read again.
    ReleaseSlot(slot);
    // The read's result is not checked; the slot was emptied just before.
    acedGetVar(name, &slot);
    return acedSetVar(name, &newValue) == RTNORM;
}

bool PutSysVar(const char* name, resbuf& slot) {
    // The slot is passed to the host before it is released, because its text is the value being
    // set.
    const bool set = acedSetVar(name, &slot) == RTNORM;
    ReleaseSlot(slot);
    return set;
}

bool SaveDrawSysVars() {
    bool all = true;
    // The call comes before `&& all`, so every variable is exchanged even after one fails. With
    // `all && Exchange(...)`, the first failure would skip the rest.
    for (SavedVariable& variable : savedVariables)
        all = ExchangeSysVar(variable.name, variable.inFrame, variable.slot) && all;
    return all;
}

void RestoreDrawSysVars() {
    // Results are dropped, and each slot is emptied whether or not the host took its value.
    for (SavedVariable& variable : savedVariables) PutSysVar(variable.name, variable.slot);
}

void SetupLayer(const char* layerName, Adesk::UInt16 colorIndex, bool makeCurrent) {
    AcCmColor colour;
    colour.setColorIndex(colorIndex);
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* layers = nullptr;
    database->getLayerTable(layers, AcDb::kForRead);
    if (layers == nullptr) return;
    AcDbLayerTableRecord* record = nullptr;
    // An existing layer is opened for write and only thawed and recoloured.
    if (layers->has(layerName)) {
        layers->getAt(layerName, record, AcDb::kForWrite);
        if (record != nullptr) {
            record->setIsFrozen(false);
            record->setColor(colour);
        }
    } else {
        // The table was opened for read, so it must be upgraded before a record can be added.
        layers->upgradeOpen();
        record = new AcDbLayerTableRecord;
        record->setName(layerName);
        record->setColor(colour);
        // When the add fails, record becomes null, so the id stays null and the current layer is
        // left as it was.
        if (layers->add(record) != Acad::eOk) {
            record->close();
            record = nullptr;
        }
    }
    AcDbObjectId id;
    if (record != nullptr) {
        // The id is taken before close, while the record is still open.
        id = record->objectId();
        record->close();
    }
    layers->close();
    if (makeCurrent && !id.isNull()) database->setClayer(id);
}

void AppendModelLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    AppendToModelSpace(new AcDbLine(start, end));
}

void AppendModelArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle) {
    AppendToModelSpace(new AcDbArc(centre, radius, startAngle, endAngle));
}

void AppendMText(const char* text, const AcGePoint3d& location, double height, double rotation) {
    auto* mtext = new AcDbMText;
    mtext->setTextHeight(height);
    mtext->setContents(text);
    mtext->setLocation(location);
    mtext->setRotation(rotation);
    mtext->setAttachment(AcDbMText::kTopCenter);
    AppendToModelSpace(mtext);
}
