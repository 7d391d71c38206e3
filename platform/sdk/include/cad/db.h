// The drawing database: a drawing's layers, blocks and entities, which a module opens for reading or
// writing and closes again.
//
// An object opened from the database is the module's to use until it calls close(); the changes of an
// object opened for writing take effect in the drawing at close(), and the pointer is not to be used
// afterwards. An object made with new belongs to whoever made it until it is added to the database (it is
// then open for writing and is closed like any other); close() on an object never added deletes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cad/ads.h"
#include "cad/ge.h"
#include "cad/rx.h"

namespace cadhost {
struct Entity;
struct Layer;
class ObjectAccess;
class DatabaseState;
}  // namespace cadhost

namespace AcDb {
enum OpenMode { kForRead = 0, kForWrite = 1, kForNotify = 2 };
}

#define ACDB_MODEL_SPACE "*Model_Space"

class AcDbDatabase;

// Names an object of an open drawing; null names nothing.
class AcDbObjectId {
public:
    AcDbObjectId() = default;
    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    bool operator==(const AcDbObjectId& other) const = default;
    std::int64_t asOldId() const { return m_value; }
    AcDbObjectId& setFromOldId(std::int64_t value) {
        m_value = value;
        return *this;
    }
    AcDbDatabase* database() const;  // null when the drawing is no longer open
    static const AcDbObjectId kNull;

private:
    std::int64_t m_value = 0;
};

// A colour by index: 1 to 255, 0 for "by block", 256 for "by layer".
class AcCmColor {
public:
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);
    Adesk::UInt16 colorIndex() const { return m_index; }
    bool isByLayer() const { return m_index == 256; }
    bool isByBlock() const { return m_index == 0; }

private:
    Adesk::UInt16 m_index = 256;
};

class AcDbObject : public AcRxObject {
public:
    ~AcDbObject() override;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    AcDbObjectId objectId() const { return m_id; }
    AcDbDatabase* database() const { return m_id.database(); }
    bool isReadEnabled() const { return m_open; }
    bool isWriteEnabled() const { return m_open && m_mode == AcDb::kForWrite; }
    bool isErased() const { return m_erased; }

    Acad::ErrorStatus close();
    Acad::ErrorStatus erase(Adesk::Boolean erasing = true);
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();

protected:
    AcDbObject();

private:
    friend class cadhost::ObjectAccess;
    AcDbObjectId m_id;
    AcDb::OpenMode m_mode = AcDb::kForRead;
    bool m_open = false;
    bool m_erased = false;
};

// ---------------------------------------------------------------------------------------------------------
// Entities

class AcDbEntity : public AcDbObject {
public:
    ~AcDbEntity() override;
    static AcDbEntity* cast(const AcRxObject* object) {
        return const_cast<AcDbEntity*>(dynamic_cast<const AcDbEntity*>(object));
    }

    // The layer's name, valid while the entity is open. A new entity takes the current layer when it is
    // added to the database, unless a layer was set.
    const char* layer() const;
    AcDbObjectId layerId() const;
    Acad::ErrorStatus setLayer(const char* name);  // the layer must exist in the drawing
    Acad::ErrorStatus setLayer(AcDbObjectId layerId);
    Adesk::UInt16 colorIndex() const;
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);
    AcCmColor color() const;
    Acad::ErrorStatus setColor(const AcCmColor& color);

protected:
    AcDbEntity();

private:
    friend class cadhost::ObjectAccess;
    std::unique_ptr<cadhost::Entity> m_value;
    bool m_layerSet = false;
};

#define CAD_DB_CAST(Class)                                             \
    static Class* cast(const AcRxObject* object) {                     \
        return const_cast<Class*>(dynamic_cast<const Class*>(object)); \
    }

class AcDbLine : public AcDbEntity {
public:
    AcDbLine();
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);
    ~AcDbLine() override;
    CAD_DB_CAST(AcDbLine)
    AcGePoint3d startPoint() const;
    AcGePoint3d endPoint() const;
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
};

// Angles in radians, counter-clockwise from the x axis.
class AcDbArc : public AcDbEntity {
public:
    AcDbArc();
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
    ~AcDbArc() override;
    CAD_DB_CAST(AcDbArc)
    AcGePoint3d center() const;
    double radius() const;
    double startAngle() const;
    double endAngle() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    Acad::ErrorStatus setRadius(double radius);
    Acad::ErrorStatus setStartAngle(double angle);
    Acad::ErrorStatus setEndAngle(double angle);
};

class AcDbCircle : public AcDbEntity {
public:
    AcDbCircle();
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    ~AcDbCircle() override;
    CAD_DB_CAST(AcDbCircle)
    AcGePoint3d center() const;
    double radius() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    Acad::ErrorStatus setRadius(double radius);
};

// A 3D face of three or four corners (a three-sided one repeats its third corner).
class AcDbFace : public AcDbEntity {
public:
    AcDbFace();
    AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    ~AcDbFace() override;
    CAD_DB_CAST(AcDbFace)
    Acad::ErrorStatus getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const;  // index 0 to 3
    Acad::ErrorStatus setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point);
};

class AcDbText : public AcDbEntity {
public:
    AcDbText();
    AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0, double rotation = 0);
    ~AcDbText() override;
    CAD_DB_CAST(AcDbText)
    AcGePoint3d position() const;
    const char* textString() const;  // valid while the text is open
    double height() const;
    double rotation() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    Acad::ErrorStatus setTextString(const char* text);
    Acad::ErrorStatus setHeight(double height);
    Acad::ErrorStatus setRotation(double rotation);
};

class AcDbMText : public AcDbEntity {
public:
    enum AttachmentPoint {
        kTopLeft = 1,
        kTopCenter,
        kTopRight,
        kMiddleLeft,
        kMiddleCenter,
        kMiddleRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight,
    };
    AcDbMText();
    ~AcDbMText() override;
    CAD_DB_CAST(AcDbMText)
    AcGePoint3d location() const;
    double textHeight() const;
    double width() const;
    double rotation() const;
    AttachmentPoint attachment() const;
    const char* contents() const;  // valid while the text is open
    Acad::ErrorStatus setLocation(const AcGePoint3d& location);
    Acad::ErrorStatus setTextHeight(double height);
    Acad::ErrorStatus setWidth(double width);
    Acad::ErrorStatus setRotation(double rotation);
    Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
    Acad::ErrorStatus setContents(const char* text);
};

class AcDbBlockReference : public AcDbEntity {
public:
    AcDbBlockReference();
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
    ~AcDbBlockReference() override;
    CAD_DB_CAST(AcDbBlockReference)
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcDbObjectId blockTableRecord() const;
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
};

class AcDbAttributeDefinition : public AcDbEntity {
public:
    AcDbAttributeDefinition();
    ~AcDbAttributeDefinition() override;
    CAD_DB_CAST(AcDbAttributeDefinition)
    const char* tag() const;  // these three valid while the definition is open
    const char* prompt() const;
    const char* textString() const;  // the default value
    AcGePoint3d position() const;
};

// ---------------------------------------------------------------------------------------------------------
// Symbol tables and their records

class AcDbSymbolTableRecord : public AcDbObject {
public:
    ~AcDbSymbolTableRecord() override;
    Acad::ErrorStatus getName(const char*& name) const;  // valid while the record is open
    virtual Acad::ErrorStatus setName(const char* name) = 0;

protected:
    AcDbSymbolTableRecord();
    virtual const char* nameText() const = 0;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    AcDbLayerTableRecord();
    ~AcDbLayerTableRecord() override;
    CAD_DB_CAST(AcDbLayerTableRecord)
    Acad::ErrorStatus setName(const char* name) override;
    AcCmColor color() const;
    void setColor(const AcCmColor& color);  // "by layer" and "by block" are no colours of a layer: 7 then
    bool isFrozen() const;
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isOff() const;
    void setIsOff(bool off);
    bool isLocked() const;
    void setIsLocked(bool locked);

protected:
    const char* nameText() const override;

private:
    friend class cadhost::ObjectAccess;
    std::unique_ptr<cadhost::Layer> m_value;
};

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    ~AcDbBlockTableRecord() override;
    CAD_DB_CAST(AcDbBlockTableRecord)
    Acad::ErrorStatus setName(const char* name) override;  // blocks keep their names here
    // Adds a new entity to the block (the record open for writing); the entity is then open for writing.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);

protected:
    const char* nameText() const override;

private:
    friend class cadhost::ObjectAccess;
    AcDbBlockTableRecord();
    std::string m_name;
};

class AcDbSymbolTable : public AcDbObject {
public:
    ~AcDbSymbolTable() override;
    bool has(const char* name) const;
    Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id) const;

protected:
    AcDbSymbolTable();
};

class AcDbLayerTable : public AcDbSymbolTable {
public:
    ~AcDbLayerTable() override;
    CAD_DB_CAST(AcDbLayerTable)
    Acad::ErrorStatus getAt(const char* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode) const;
    using AcDbSymbolTable::getAt;
    // Adds a new layer (the table open for writing); the record is then open for writing.
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbLayerTableRecord* record);
    Acad::ErrorStatus add(AcDbLayerTableRecord* record);

private:
    friend class cadhost::ObjectAccess;
    AcDbLayerTable();
};

class AcDbBlockTable : public AcDbSymbolTable {
public:
    ~AcDbBlockTable() override;
    CAD_DB_CAST(AcDbBlockTable)
    Acad::ErrorStatus getAt(const char* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode) const;
    using AcDbSymbolTable::getAt;

private:
    friend class cadhost::ObjectAccess;
    AcDbBlockTable();
};

// ---------------------------------------------------------------------------------------------------------
// The database

class AcDbDatabase : public AcRxObject {
public:
    AcDbDatabase();  // a new drawing
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
        return getSymbolTable(table, mode);
    }
    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
        return getSymbolTable(table, mode);
    }
    AcDbObjectId layerTableId() const;
    AcDbObjectId blockTableId() const;

    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);  // a frozen layer cannot be current

private:
    friend class cadhost::ObjectAccess;
    std::unique_ptr<cadhost::DatabaseState> m_state;
};

class AcDbHostApplicationServices {
public:
    AcDbDatabase* workingDatabase() const;  // the current drawing's
};
AcDbHostApplicationServices* acdbHostApplicationServices();

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false);

// Opens an object of the given class; eNotThatKindOfClass (and nothing open) when it is of another.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    object = nullptr;
    AcDbObject* opened = nullptr;
    const Acad::ErrorStatus status = acdbOpenObject(opened, id, mode, openErased);
    if (status != Acad::eOk) return status;
    object = T::cast(opened);
    if (object == nullptr) {
        opened->close();
        return Acad::eNotThatKindOfClass;
    }
    return Acad::eOk;
}

// The object an entity name (from a selection set) stands for.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
