// The SDK's database objects over the host's drawing. An object opened from a drawing holds a copy of
// the drawing's value; a write open puts its copy back when it is closed. The drawing counts the opens of
// each object, so that a reader never meets a half-made change and two writers never meet at all.
#include <atomic>
#include <unordered_map>

#include "cadhost/database.h"
#include "cadhost/host.h"

namespace cadhost {

// Holds each database's state behind AcDbDatabase. This is the drawing, the serial that every
// object id of this database carries in its upper bits, and the open counts per handle.
class DatabaseState {
public:
    Drawing drawing;
    // Stays 0 until the AcDbDatabase constructor assigns a fresh value from nextSerial; the
    // registry is keyed by it.
    std::int64_t serial = 0;
    struct Opens {
        int readers = 0;
        bool writer = false;
    };
    // Only handles that are currently open have an entry. release erases an entry once it has
    // neither a writer nor readers.
    std::unordered_map<Handle, Opens> opens;
};

namespace {

// An id packs serial and handle into one 64-bit value, with the handle in the low 40 bits. Serial
// 3 and handle 0x2A give (3 << 40) | 0x2A. resolve masks the low 40 bits back out, so only handles
// below 2^40 come back unchanged.
constexpr int kHandleBits = 40;

// The open drawings' databases by serial: an id names its drawing by serial, so that an id outliving its
// drawing names nothing rather than freed memory.
std::unordered_map<std::int64_t, AcDbDatabase*>& registry() {
    // A function-local static, so the map is built on first use.
    static std::unordered_map<std::int64_t, AcDbDatabase*> databases;
    return databases;
}

std::int64_t nextSerial() {
    // Serials start at 1 and only increase, so a destroyed database and a later one never share a
    // serial, and an old id cannot resolve to the new database.
    static std::int64_t serial = 0;
    return ++serial;
}

// A valid layer name has 1 to 255 characters and none of the listed punctuation characters.
bool validLayerName(std::string_view name) {
    return !name.empty() && name.size() <= 255 &&
           name.find_first_of("<>/\\\":;?*|,=`") == std::string_view::npos;
}

}  // namespace

// Everything that reaches into the SDK objects' insides.
class ObjectAccess {
public:
    // Every accessor below dereferences its object's owned value or state pointer without a check.
    static DatabaseState& state(AcDbDatabase& db) { return *db.m_state; }
    static Entity& value(AcDbEntity& e) { return *e.m_value; }
    static const Entity& value(const AcDbEntity& e) { return *e.m_value; }
    static Layer& value(AcDbLayerTableRecord& r) { return *r.m_value; }
    static const Layer& value(const AcDbLayerTableRecord& r) { return *r.m_value; }
    static bool& layerSet(AcDbEntity& e) { return e.m_layerSet; }

    static AcDbObjectId id(const DatabaseState& state, Handle handle) {
        AcDbObjectId id;
        // The serial is shifted above the handle bits; resolve splits the two apart again.
        return id.setFromOldId((state.serial << kHandleBits) | static_cast<std::int64_t>(handle));
    }
    static std::pair<AcDbDatabase*, Handle> resolve(AcDbObjectId id) {
        // An id resolves to nothing when it is null or its serial is not registered, which is the
        // case once its database has been destroyed.
        if (id.isNull()) return {nullptr, 0};
        auto found = registry().find(id.asOldId() >> kHandleBits);
        if (found == registry().end()) return {nullptr, 0};
        // The mask keeps the low 40 bits, which hold the handle.
        return {found->second, static_cast<Handle>(id.asOldId() & ((std::int64_t{1} << kHandleBits) - 1))};
    }

    // Marks an object open in its drawing, when the drawing's other opens allow it.
    static Acad::ErrorStatus acquire(DatabaseState& state, Handle handle, AcDb::OpenMode mode) {
        // operator[] creates a zero entry for a handle that is not open yet.
        DatabaseState::Opens& opens = state.opens[handle];
        // A writer shuts out every other open, and a write open also needs zero readers, while
        // read opens stack. After two reads, readers is 2, and a write open then fails with
        // eWasOpenForRead.
        if (opens.writer) return Acad::eWasOpenForWrite;
        if (mode == AcDb::kForWrite) {
            if (opens.readers > 0) return Acad::eWasOpenForRead;
            opens.writer = true;
        } else {
            ++opens.readers;
        }
        return Acad::eOk;
    }
    static void release(DatabaseState& state, Handle handle, AcDb::OpenMode mode) {
        // Undoes one acquire in the given mode. A handle with no entry is ignored.
        auto found = state.opens.find(handle);
        if (found == state.opens.end()) return;
        if (mode == AcDb::kForWrite)
            found->second.writer = false;
        else
            --found->second.readers;
        // Erasing the entry once it is unused keeps the map limited to open objects.
        if (!found->second.writer && found->second.readers <= 0) state.opens.erase(found);
    }
    static void bind(AcDbObject& object, AcDbObjectId id, AcDb::OpenMode mode) {
        object.m_id = id;
        // Any mode other than kForWrite is stored as kForRead.
        object.m_mode = mode == AcDb::kForWrite ? AcDb::kForWrite : AcDb::kForRead;
        object.m_open = true;
    }
    static void setErased(AcDbObject& object, bool erased) { object.m_erased = erased; }

    static Acad::ErrorStatus open(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased);
    static void commit(AcDbObject& object, DatabaseState& state, Handle handle);
    static Acad::ErrorStatus close(AcDbObject& object);
    static Acad::ErrorStatus upgrade(AcDbObject& object);
    static Acad::ErrorStatus downgrade(AcDbObject& object);

    // A new object's first open, at its addition to a drawing.
    static void adopt(AcDbObject& object, DatabaseState& state, Handle handle) {
        // The write open is recorded directly, without acquire's checks. The added object stays
        // open for write until its caller closes it.
        state.opens[handle].writer = true;
        bind(object, id(state, handle), AcDb::kForWrite);
    }

    static AcDbEntity* entityObject(const Entity& entity);
    static AcDbLayerTableRecord* layerObject(const Layer& layer) {
        // Each record object is a new heap copy of the drawing's value, and AcDbObject::close
        // deletes it.
        auto* record = new AcDbLayerTableRecord;
        *record->m_value = layer;
        return record;
    }
    static AcDbBlockTableRecord* blockObject(const Block& block) {
        auto* record = new AcDbBlockTableRecord;
        record->m_name = block.name;
        return record;
    }
    static AcDbLayerTable* layerTable() { return new AcDbLayerTable; }
    static AcDbBlockTable* blockTable() { return new AcDbBlockTable; }
    static const std::string& blockName(const AcDbBlockTableRecord& r) { return r.m_name; }

    // The drawing an object is open in, with its handle: nothing when it is not open in one.
    static std::pair<DatabaseState*, Handle> home(const AcDbObject& object) {
        // An object that was never added, or that is already closed, has no home, so close commits
        // nothing for it.
        if (!object.m_open) return {nullptr, 0};
        const auto [db, handle] = resolve(object.m_id);
        return {db ? db->m_state.get() : nullptr, handle};
    }
    // An object with a null id, one not yet added, may be changed freely; for any other object,
    // isWriteEnabled decides.
    static bool writable(const AcDbObject& object) { return object.m_id.isNull() || object.isWriteEnabled(); }
};

AcDbEntity* ObjectAccess::entityObject(const Entity& entity) {
    // Picks the SDK class that matches the geometry alternative, then copies the whole entity,
    // layer and colour included, into the new object.
    AcDbEntity* object = std::visit(
        [](const auto& g) -> AcDbEntity* {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, Line>) return new AcDbLine;
            if constexpr (std::is_same_v<T, Arc>) return new AcDbArc;
            if constexpr (std::is_same_v<T, Circle>) return new AcDbCircle;
            if constexpr (std::is_same_v<T, Face>) return new AcDbFace;
            if constexpr (std::is_same_v<T, Text>) return new AcDbText;
            if constexpr (std::is_same_v<T, MText>) return new AcDbMText;
            if constexpr (std::is_same_v<T, Insert>) return new AcDbBlockReference;
            if constexpr (std::is_same_v<T, AttributeDefinition>) return new AcDbAttributeDefinition;
        },
        entity.geometry);
    *object->m_value = entity;
    return object;
}

Acad::ErrorStatus ObjectAccess::open(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
    // Cleared first, so every failure leaves the caller's pointer null.
    object = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    const auto [db, handle] = resolve(id);
    if (db == nullptr) return Acad::eNoDatabase;
    DatabaseState& s = state(*db);
    const std::optional<ObjectRef> ref = s.drawing.find(handle);
    if (!ref) return Acad::eKeyNotFound;
    // The erased and locked-layer checks apply only to entities, and they run before any open is
    // counted, so a refusal leaves the counts unchanged. An entity whose layer is not found is not
    // treated as locked.
    if (ref->kind == ObjectRef::EntityObject) {
        const Entity& entity = s.drawing.blocks()[ref->block].entities[ref->index];
        if (entity.erased && !openErased) return Acad::eWasErased;
        const Layer* layer = s.drawing.findLayer(entity.layer);
        if (mode == AcDb::kForWrite && layer != nullptr && layer->locked) return Acad::eOnLockedLayer;
    }
    // The open is counted before the object is built, so a refused mode allocates nothing; after
    // this point the call always succeeds.
    if (const Acad::ErrorStatus status = acquire(s, handle, mode); status != Acad::eOk) return status;
    switch (ref->kind) {
        case ObjectRef::LayerTable:
            object = layerTable();
            break;
        case ObjectRef::BlockTable:
            object = blockTable();
            break;
        case ObjectRef::LayerRecord:
            object = layerObject(s.drawing.layers()[ref->index]);
            break;
        case ObjectRef::BlockRecord:
            object = blockObject(s.drawing.blocks()[ref->block]);
            break;
        case ObjectRef::EntityObject: {
            const Entity& entity = s.drawing.blocks()[ref->block].entities[ref->index];
            object = entityObject(entity);
            // The erased flag travels with the copy, so that erase() and a later commit can carry
            // it back.
            setErased(*object, entity.erased);
            break;
        }
    }
    bind(*object, id, mode);
    return Acad::eOk;
}

void ObjectAccess::commit(AcDbObject& object, DatabaseState& s, Handle handle) {
    // Writes a write-opened copy back into the drawing. An entity is replaced whole, but its
    // handle is restored afterwards so the copy cannot change it. A layer record writes back only
    // colour, on, frozen and locked. Tables and block records write back nothing.
    if (auto* entity = dynamic_cast<AcDbEntity*>(&object)) {
        if (Entity* target = s.drawing.entity(handle)) {
            *target = value(*entity);
            target->handle = handle;
            target->erased = object.m_erased;
        }
    } else if (auto* record = dynamic_cast<AcDbLayerTableRecord*>(&object)) {
        const std::optional<ObjectRef> ref = s.drawing.find(handle);
        // Names are never written back; setName refuses any record that is already in a drawing.
        if (!ref || ref->kind != ObjectRef::LayerRecord) return;
        Layer& target = s.drawing.layer(ref->index);
        const Layer& changed = value(*record);
        target.colour = changed.colour;
        target.on = changed.on;
        target.frozen = changed.frozen;
        target.locked = changed.locked;
    }
}

Acad::ErrorStatus ObjectAccess::close(AcDbObject& object) {
    // Only write opens are committed. The count is then released in the mode held, and the object
    // is marked closed either way. An object with no home is simply marked closed.
    const auto [s, handle] = home(object);
    if (s != nullptr) {
        if (object.m_mode == AcDb::kForWrite) commit(object, *s, handle);
        release(*s, handle, object.m_mode);
    }
    object.m_open = false;
    return Acad::eOk;
}

Acad::ErrorStatus ObjectAccess::upgrade(AcDbObject& object) {
    const auto [s, handle] = home(object);
    if (s == nullptr) return Acad::eNotInDatabase;
    if (object.m_mode == AcDb::kForWrite) return Acad::eOk;
    // A read open becomes a write open only when it is the only reader: readers goes from 1 to 0
    // and writer is set. An object already open for write returns eOk unchanged.
    DatabaseState::Opens& opens = s->opens[handle];
    if (opens.readers > 1) return Acad::eWasOpenForRead;
    opens.readers = 0;
    opens.writer = true;
    object.m_mode = AcDb::kForWrite;
    return Acad::eOk;
}

Acad::ErrorStatus ObjectAccess::downgrade(AcDbObject& object) {
    const auto [s, handle] = home(object);
    if (s == nullptr) return Acad::eNotInDatabase;
    if (object.m_mode != AcDb::kForWrite) return Acad::eOk;
    // Changes are committed first, so the drawing holds them before the object counts as a reader.
    // The single write open then becomes a single read open.
    commit(object, *s, handle);
    DatabaseState::Opens& opens = s->opens[handle];
    opens.writer = false;
    opens.readers = 1;
    object.m_mode = AcDb::kForRead;
    return Acad::eOk;
}

// ---------------------------------------------------------------------------------------------------------

std::unique_ptr<AcDbDatabase> newDatabase() {
    // A database over a default-constructed Drawing, registered under a fresh serial by the
    // constructor.
    return std::make_unique<AcDbDatabase>();
}

std::unique_ptr<AcDbDatabase> makeDatabase(Drawing drawing) {
    auto database = std::make_unique<AcDbDatabase>();
    // Only the drawing is replaced; the serial and the registration from the constructor stay.
    ObjectAccess::state(*database).drawing = std::move(drawing);
    return database;
}

Drawing& drawingOf(AcDbDatabase& database) {
    return ObjectAccess::state(database).drawing;
}
const Drawing& drawingOf(const AcDbDatabase& database) {
    // The const_cast only reaches the state accessor, and the drawing is still returned const.
    return ObjectAccess::state(const_cast<AcDbDatabase&>(database)).drawing;
}

AcDbObjectId objectIdOf(const AcDbDatabase& database, Handle handle) {
    // The id is built from the handle alone; whether the drawing has that handle is checked only
    // when the id is opened.
    return ObjectAccess::id(ObjectAccess::state(const_cast<AcDbDatabase&>(database)), handle);
}

std::optional<Handle> handleOf(const AcDbDatabase& database, AcDbObjectId id) {
    const auto [db, handle] = ObjectAccess::resolve(id);
    // Gives nothing for a null id, an id of a destroyed database, or an id of another database.
    if (db != &database) return std::nullopt;
    return handle;
}

}  // namespace cadhost

using cadhost::ObjectAccess;

// ---------------------------------------------------------------------------------------------------------
// Ids, colours, objects

const AcDbObjectId AcDbObjectId::kNull;

AcDbDatabase* AcDbObjectId::database() const {
    // Null once the id's database has been destroyed.
    return ObjectAccess::resolve(*this).first;
}

Acad::ErrorStatus AcCmColor::setColorIndex(Adesk::UInt16 index) {
    // Indexes 0 through 256 are accepted.
    if (index > 256) return Acad::eInvalidInput;
    m_index = index;
    return Acad::eOk;
}

AcDbObject::AcDbObject() = default;
AcDbObject::~AcDbObject() = default;

Acad::ErrorStatus AcDbObject::close() {
    // The object is deleted after closing, so the caller's pointer is dead afterwards. An open
    // that is never closed keeps its count and goes on refusing write opens.
    ObjectAccess::close(*this);
    delete this;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(Adesk::Boolean erasing) {
    if (m_id.isNull()) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (dynamic_cast<AcDbEntity*>(this) == nullptr) return Acad::eNotApplicable;  // layers and blocks stay
    // Only this copy's flag changes; the drawing sees it when close or downgradeOpen commits.
    m_erased = erasing;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    return ObjectAccess::upgrade(*this);
}
Acad::ErrorStatus AcDbObject::downgradeOpen() {
    return ObjectAccess::downgrade(*this);
}

// ---------------------------------------------------------------------------------------------------------
// Entities

namespace {

// The geometry of an entity object, for its class's accessors.
template <class T>
T& geometry(AcDbEntity& entity) {
    // std::get throws std::bad_variant_access if the entity holds another alternative. Each entity
    // class's constructor sets its own alternative, which keeps these accessors matched.
    return std::get<T>(ObjectAccess::value(entity).geometry);
}
template <class T>
const T& geometry(const AcDbEntity& entity) {
    return std::get<T>(ObjectAccess::value(entity).geometry);
}

// A change to an entity: allowed on a new one and on one open for writing.
template <class T, class F>
Acad::ErrorStatus change(AcDbEntity& entity, F&& f) {
    if (!ObjectAccess::writable(entity)) return Acad::eNotOpenForWrite;
    // Changes go to this object's copy only; the drawing sees them at close or downgradeOpen.
    f(geometry<T>(entity));
    return Acad::eOk;
}

AcDbDatabase* databaseFor(const AcDbObject& object) {
    AcDbDatabase* db = object.database();
    // An object that has no database of its own, such as a new one, uses the working database of
    // the current document for name lookups.
    return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

// The value is owned from construction; each derived constructor then sets its geometry
// alternative.
AcDbEntity::AcDbEntity() : m_value(std::make_unique<cadhost::Entity>()) {}
AcDbEntity::~AcDbEntity() = default;

const char* AcDbEntity::layer() const {
    return m_value->layer.c_str();
}

AcDbObjectId AcDbEntity::layerId() const {
    // The layer is looked up by name on each call, so a name that matches no layer gives a null
    // id.
    AcDbDatabase* db = databaseFor(*this);
    if (db == nullptr) return {};
    const cadhost::Layer* layer = cadhost::drawingOf(*db).findLayer(m_value->layer);
    return layer ? cadhost::objectIdOf(*db, layer->handle) : AcDbObjectId();
}

Acad::ErrorStatus AcDbEntity::setLayer(const char* name) {
    if (!ObjectAccess::writable(*this)) return Acad::eNotOpenForWrite;
    AcDbDatabase* db = databaseFor(*this);
    if (db == nullptr) return Acad::eNoDatabase;
    const cadhost::Layer* layer = cadhost::drawingOf(*db).findLayer(name ? name : "");
    if (layer == nullptr) return Acad::eKeyNotFound;
    // Stores the found layer's own name rather than the argument. m_layerSet makes
    // appendAcDbEntity keep this layer instead of the current one.
    m_value->layer = layer->name;
    m_layerSet = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId) {
    AcDbLayerTableRecord* record = nullptr;
    // The record is opened for read only long enough to copy its name. If the layer is open for
    // write elsewhere, or the id does not resolve, the open's error is returned.
    if (const Acad::ErrorStatus status = acdbOpenObject(record, layerId, AcDb::kForRead);
        status != Acad::eOk) {
        return status;
    }
    const std::string name = ObjectAccess::value(*record).name;
    record->close();
    return setLayer(name.c_str());
}

Adesk::UInt16 AcDbEntity::colorIndex() const {
    return static_cast<Adesk::UInt16>(m_value->colour);
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 index) {
    if (!ObjectAccess::writable(*this)) return Acad::eNotOpenForWrite;
    // The same 0 to 256 range as AcCmColor; any other value is refused before anything changes.
    if (index > 256) return Acad::eInvalidInput;
    m_value->colour = index;
    return Acad::eOk;
}

AcCmColor AcDbEntity::color() const {
    AcCmColor color;
    color.setColorIndex(colorIndex());
    return color;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color) {
    return setColorIndex(color.colorIndex());
}

AcDbLine::AcDbLine() {
    ObjectAccess::value(*this).geometry = cadhost::Line{};
}
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    ObjectAccess::value(*this).geometry = cadhost::Line{start, end};
}
AcDbLine::~AcDbLine() = default;
AcGePoint3d AcDbLine::startPoint() const {
    return geometry<cadhost::Line>(*this).start;
}
AcGePoint3d AcDbLine::endPoint() const {
    return geometry<cadhost::Line>(*this).end;
}
Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p) {
    return change<cadhost::Line>(*this, [&](cadhost::Line& g) { g.start = p; });
}
Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p) {
    return change<cadhost::Line>(*this, [&](cadhost::Line& g) { g.end = p; });
}

AcDbArc::AcDbArc() {
    ObjectAccess::value(*this).geometry = cadhost::Arc{};
}
AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle) {
    ObjectAccess::value(*this).geometry = cadhost::Arc{center, radius, startAngle, endAngle};
}
AcDbArc::~AcDbArc() = default;
AcGePoint3d AcDbArc::center() const {
    return geometry<cadhost::Arc>(*this).centre;
}
double AcDbArc::radius() const {
    return geometry<cadhost::Arc>(*this).radius;
}
double AcDbArc::startAngle() const {
    return geometry<cadhost::Arc>(*this).startAngle;
}
double AcDbArc::endAngle() const {
    return geometry<cadhost::Arc>(*this).endAngle;
}
Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& c) {
    return change<cadhost::Arc>(*this, [&](cadhost::Arc& g) { g.centre = c; });
}
Acad::ErrorStatus AcDbArc::setRadius(double r) {
    return change<cadhost::Arc>(*this, [&](cadhost::Arc& g) { g.radius = r; });
}
Acad::ErrorStatus AcDbArc::setStartAngle(double a) {
    return change<cadhost::Arc>(*this, [&](cadhost::Arc& g) { g.startAngle = a; });
}
Acad::ErrorStatus AcDbArc::setEndAngle(double a) {
    return change<cadhost::Arc>(*this, [&](cadhost::Arc& g) { g.endAngle = a; });
}

AcDbCircle::AcDbCircle() {
    ObjectAccess::value(*this).geometry = cadhost::Circle{};
}
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d&, double radius) {
    // The normal vector is ignored; a circle stores only its centre and radius.
    ObjectAccess::value(*this).geometry = cadhost::Circle{center, radius};
}
AcDbCircle::~AcDbCircle() = default;
AcGePoint3d AcDbCircle::center() const {
    return geometry<cadhost::Circle>(*this).centre;
}
double AcDbCircle::radius() const {
    return geometry<cadhost::Circle>(*this).radius;
}
Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& c) {
    return change<cadhost::Circle>(*this, [&](cadhost::Circle& g) { g.centre = c; });
}
Acad::ErrorStatus AcDbCircle::setRadius(double r) {
    return change<cadhost::Circle>(*this, [&](cadhost::Circle& g) { g.radius = r; });
}

AcDbFace::AcDbFace() {
    ObjectAccess::value(*this).geometry = cadhost::Face{};
}
AcDbFace::AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                   const AcGePoint3d& p3) {
    ObjectAccess::value(*this).geometry = cadhost::Face{{p0, p1, p2, p3}};
}
AcDbFace::~AcDbFace() = default;
Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const {
    // Corners are numbered 0 to 3, and any higher index gives eInvalidIndex. The index is
    // unsigned, so it is never negative.
    if (index > 3) return Acad::eInvalidIndex;
    point = geometry<cadhost::Face>(*this).corners[index];
    return Acad::eOk;
}
Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point) {
    if (index > 3) return Acad::eInvalidIndex;
    return change<cadhost::Face>(*this, [&](cadhost::Face& g) { g.corners[index] = point; });
}

AcDbText::AcDbText() {
    ObjectAccess::value(*this).geometry = cadhost::Text{};
}
AcDbText::AcDbText(const AcGePoint3d& position, const char* text, AcDbObjectId, double height,
                   double rotation) {
    // The style id argument is ignored and the style stays empty, so appendAcDbEntity fills in the
    // current style. A null text becomes an empty string.
    cadhost::Text value;
    value.position = position;
    value.text = text ? text : "";
    value.height = height;
    value.rotation = rotation;
    ObjectAccess::value(*this).geometry = std::move(value);
}
AcDbText::~AcDbText() = default;
AcGePoint3d AcDbText::position() const {
    return geometry<cadhost::Text>(*this).position;
}
const char* AcDbText::textString() const {
    return geometry<cadhost::Text>(*this).text.c_str();
}
double AcDbText::height() const {
    return geometry<cadhost::Text>(*this).height;
}
double AcDbText::rotation() const {
    return geometry<cadhost::Text>(*this).rotation;
}
Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& p) {
    return change<cadhost::Text>(*this, [&](cadhost::Text& g) { g.position = p; });
}
Acad::ErrorStatus AcDbText::setTextString(const char* text) {
    return change<cadhost::Text>(*this, [&](cadhost::Text& g) { g.text = text ? text : ""; });
}
Acad::ErrorStatus AcDbText::setHeight(double h) {
    return change<cadhost::Text>(*this, [&](cadhost::Text& g) { g.height = h; });
}
Acad::ErrorStatus AcDbText::setRotation(double r) {
    return change<cadhost::Text>(*this, [&](cadhost::Text& g) { g.rotation = r; });
}

AcDbMText::AcDbMText() {
    ObjectAccess::value(*this).geometry = cadhost::MText{};
}
AcDbMText::~AcDbMText() = default;
AcGePoint3d AcDbMText::location() const {
    return geometry<cadhost::MText>(*this).location;
}
double AcDbMText::textHeight() const {
    return geometry<cadhost::MText>(*this).height;
}
double AcDbMText::width() const {
    return geometry<cadhost::MText>(*this).width;
}
double AcDbMText::rotation() const {
    return geometry<cadhost::MText>(*this).rotation;
}
AcDbMText::AttachmentPoint AcDbMText::attachment() const {
    return static_cast<AttachmentPoint>(geometry<cadhost::MText>(*this).attachment);
}
const char* AcDbMText::contents() const {
    return geometry<cadhost::MText>(*this).contents.c_str();
}
Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& p) {
    return change<cadhost::MText>(*this, [&](cadhost::MText& g) { g.location = p; });
}
Acad::ErrorStatus AcDbMText::setTextHeight(double h) {
    return change<cadhost::MText>(*this, [&](cadhost::MText& g) { g.height = h; });
}
Acad::ErrorStatus AcDbMText::setWidth(double w) {
    return change<cadhost::MText>(*this, [&](cadhost::MText& g) { g.width = w; });
}
Acad::ErrorStatus AcDbMText::setRotation(double r) {
    return change<cadhost::MText>(*this, [&](cadhost::MText& g) { g.rotation = r; });
}
Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint a) {
    // Only attachment values from kTopLeft through kBottomRight are stored.
    if (a < kTopLeft || a > kBottomRight) return Acad::eInvalidInput;
    return change<cadhost::MText>(*this, [&](cadhost::MText& g) { g.attachment = a; });
}
Acad::ErrorStatus AcDbMText::setContents(const char* text) {
    return change<cadhost::MText>(*this, [&](cadhost::MText& g) { g.contents = text ? text : ""; });
}

AcDbBlockReference::AcDbBlockReference() {
    ObjectAccess::value(*this).geometry = cadhost::Insert{};
}
AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord) {
    cadhost::Insert insert;
    insert.position = position;
    AcDbBlockTableRecord* record = nullptr;
    // The insert keeps the block's name, not its id, which is read once here. If the open fails,
    // the block name keeps its default value.
    if (acdbOpenObject(record, blockTableRecord, AcDb::kForRead) == Acad::eOk) {
        insert.block = ObjectAccess::blockName(*record);
        record->close();
    }
    ObjectAccess::value(*this).geometry = std::move(insert);
}
AcDbBlockReference::~AcDbBlockReference() = default;
AcGePoint3d AcDbBlockReference::position() const {
    return geometry<cadhost::Insert>(*this).position;
}
double AcDbBlockReference::rotation() const {
    return geometry<cadhost::Insert>(*this).rotation;
}
Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& p) {
    return change<cadhost::Insert>(*this, [&](cadhost::Insert& g) {
        // The attributes go along with their insert.
        const AcGeVector3d offset = p - g.position;
        for (cadhost::Attribute& a : g.attributes) a.position += offset;
        g.position = p;
    });
}
Acad::ErrorStatus AcDbBlockReference::setRotation(double r) {
    return change<cadhost::Insert>(*this, [&](cadhost::Insert& g) { g.rotation = r; });
}
AcDbObjectId AcDbBlockReference::blockTableRecord() const {
    // The block is looked up by name on each call, so the result follows whichever block has that
    // name now.
    AcDbDatabase* db = databaseFor(*this);
    if (db == nullptr) return {};
    const cadhost::Drawing& drawing = cadhost::drawingOf(*db);
    const std::optional<std::size_t> block = drawing.findBlock(geometry<cadhost::Insert>(*this).block);
    return block ? cadhost::objectIdOf(*db, drawing.blocks()[*block].handle) : AcDbObjectId();
}

AcDbAttributeDefinition::AcDbAttributeDefinition() {
    ObjectAccess::value(*this).geometry = cadhost::AttributeDefinition{};
}
AcDbAttributeDefinition::~AcDbAttributeDefinition() = default;
const char* AcDbAttributeDefinition::tag() const {
    return geometry<cadhost::AttributeDefinition>(*this).tag.c_str();
}
const char* AcDbAttributeDefinition::prompt() const {
    return geometry<cadhost::AttributeDefinition>(*this).prompt.c_str();
}
const char* AcDbAttributeDefinition::textString() const {
    // For a definition, textString returns its default value.
    return geometry<cadhost::AttributeDefinition>(*this).defaultValue.c_str();
}
AcGePoint3d AcDbAttributeDefinition::position() const {
    return geometry<cadhost::AttributeDefinition>(*this).position;
}

// ---------------------------------------------------------------------------------------------------------
// Tables and records

AcDbSymbolTableRecord::AcDbSymbolTableRecord() = default;
AcDbSymbolTableRecord::~AcDbSymbolTableRecord() = default;

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const char*& name) const {
    // nameText comes from each record class, and the status is always eOk.
    name = nameText();
    return Acad::eOk;
}

AcDbLayerTableRecord::AcDbLayerTableRecord() : m_value(std::make_unique<cadhost::Layer>()) {}
AcDbLayerTableRecord::~AcDbLayerTableRecord() = default;
const char* AcDbLayerTableRecord::nameText() const {
    return m_value->name.c_str();
}

Acad::ErrorStatus AcDbLayerTableRecord::setName(const char* name) {
    // Entities name their layers; a layer in a drawing keeps its name.
    if (!objectId().isNull()) return Acad::eNotApplicable;
    // A missing name or one that fails validLayerName is refused before anything changes.
    if (name == nullptr || !cadhost::validLayerName(name)) return Acad::eBadLayerName;
    m_value->name = name;
    return Acad::eOk;
}

AcCmColor AcDbLayerTableRecord::color() const {
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(m_value->colour));
    return color;
}
void AcDbLayerTableRecord::setColor(const AcCmColor& color) {
    // Without write access the call does nothing, since setColor returns no status.
    if (!ObjectAccess::writable(*this)) return;
    const int index = color.colorIndex();
    // Indexes outside 1 to 255, such as 0 or 256, are stored as 7.
    m_value->colour = index >= 1 && index <= 255 ? index : 7;
}
bool AcDbLayerTableRecord::isFrozen() const {
    return m_value->frozen;
}
Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
    if (!ObjectAccess::writable(*this)) return Acad::eNotOpenForWrite;
    if (frozen) {
        AcDbDatabase* db = database();
        // Only freezing is checked, and only for a record in a database: the current layer,
        // matched without regard to case, cannot be frozen.
        if (db != nullptr && cadhost::sameName(cadhost::drawingOf(*db).currentLayer(), m_value->name)) {
            return Acad::eCannotFreezeCurrentLayer;
        }
    }
    m_value->frozen = frozen;
    return Acad::eOk;
}
bool AcDbLayerTableRecord::isOff() const {
    return !m_value->on;
}
void AcDbLayerTableRecord::setIsOff(bool off) {
    // As with setColor, the call does nothing without write access.
    if (ObjectAccess::writable(*this)) m_value->on = !off;
}
bool AcDbLayerTableRecord::isLocked() const {
    return m_value->locked;
}
void AcDbLayerTableRecord::setIsLocked(bool locked) {
    if (ObjectAccess::writable(*this)) m_value->locked = locked;
}

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;
AcDbBlockTableRecord::~AcDbBlockTableRecord() = default;
const char* AcDbBlockTableRecord::nameText() const {
    return m_name.c_str();
}
Acad::ErrorStatus AcDbBlockTableRecord::setName(const char*) {
    // Block records cannot be renamed.
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
    // The entity must not be in a database yet, and this record must be open for write in one; the
    // id stays null on every failure.
    id.setNull();
    if (entity == nullptr) return Acad::eInvalidInput;
    if (!entity->objectId().isNull()) return Acad::eAlreadyInDb;
    const auto [state, handle] = ObjectAccess::home(*this);
    if (state == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    cadhost::Drawing& drawing = state->drawing;
    const std::optional<cadhost::ObjectRef> ref = drawing.find(handle);
    // The handle must name a block record in the drawing.
    if (!ref || ref->kind != cadhost::ObjectRef::BlockRecord) return Acad::eInvalidInput;

    // A copy is changed here, so the entity object itself keeps its unfilled fields until the
    // copy-back below.
    cadhost::Entity value = ObjectAccess::value(*entity);
    // A new entity is drawn on the current layer, in the current text style, unless it was given others.
    if (!ObjectAccess::layerSet(*entity) || drawing.findLayer(value.layer) == nullptr)
        value.layer = drawing.currentLayer();
    if (auto* text = std::get_if<cadhost::Text>(&value.geometry); text && text->style.empty()) {
        text->style = drawing.currentStyle();
    }
    if (auto* text = std::get_if<cadhost::MText>(&value.geometry); text && text->style.empty()) {
        text->style = drawing.currentStyle();
    }
    // append returns the stored entity, including the handle it was given.
    const cadhost::Entity& added = drawing.append(ref->block, value);
    // Copying the stored value back before adopt makes the object match the drawing, so a close
    // with no further changes commits the same value. The entity is left open for write and must
    // be closed by the caller.
    ObjectAccess::value(*entity) = added;
    ObjectAccess::adopt(*entity, *state, added.handle);
    id = entity->objectId();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

AcDbSymbolTable::AcDbSymbolTable() = default;
AcDbSymbolTable::~AcDbSymbolTable() = default;

bool AcDbSymbolTable::has(const char* name) const {
    AcDbObjectId id;
    // Found means getAt succeeded; the id is thrown away.
    return getAt(name, id) == Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbObjectId& id) const {
    // Needs this table to be in a database. A layer table searches layers by name, and any other
    // table searches blocks. A null name is searched as an empty one.
    id.setNull();
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNotInDatabase;
    const cadhost::Drawing& drawing = cadhost::drawingOf(*db);
    const std::string_view wanted = name ? name : "";
    if (dynamic_cast<const AcDbLayerTable*>(this) != nullptr) {
        const cadhost::Layer* layer = drawing.findLayer(wanted);
        if (layer == nullptr) return Acad::eKeyNotFound;
        id = cadhost::objectIdOf(*db, layer->handle);
        return Acad::eOk;
    }
    const std::optional<std::size_t> block = drawing.findBlock(wanted);
    if (!block) return Acad::eKeyNotFound;
    id = cadhost::objectIdOf(*db, drawing.blocks()[*block].handle);
    return Acad::eOk;
}

AcDbLayerTable::AcDbLayerTable() = default;
AcDbLayerTable::~AcDbLayerTable() = default;

Acad::ErrorStatus AcDbLayerTable::getAt(const char* name, AcDbLayerTableRecord*& record,
                                        AcDb::OpenMode mode) const {
    // Lookup and open in one step; the record stays null if either step fails.
    record = nullptr;
    AcDbObjectId id;
    if (const Acad::ErrorStatus status = getAt(name, id); status != Acad::eOk) return status;
    return acdbOpenObject(record, id, mode);
}

Acad::ErrorStatus AcDbLayerTable::add(AcDbObjectId& id, AcDbLayerTableRecord* record) {
    // Checks run in this order: null record, record already in a database, table not in a
    // database, table not open for write, bad name, duplicate name. The record then takes back the
    // drawing's copy and stays open for write, as in appendAcDbEntity.
    id.setNull();
    if (record == nullptr) return Acad::eInvalidInput;
    if (!record->objectId().isNull()) return Acad::eAlreadyInDb;
    const auto [state, handle] = ObjectAccess::home(*this);
    if (state == nullptr) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    const cadhost::Layer& value = ObjectAccess::value(*record);
    if (!cadhost::validLayerName(value.name)) return Acad::eBadLayerName;
    if (state->drawing.findLayer(value.name) != nullptr) return Acad::eDuplicateRecordName;
    const cadhost::Layer& added = state->drawing.addLayer(value);
    ObjectAccess::value(*record) = added;
    ObjectAccess::adopt(*record, *state, added.handle);
    id = record->objectId();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerTable::add(AcDbLayerTableRecord* record) {
    AcDbObjectId id;
    return add(id, record);
}

AcDbBlockTable::AcDbBlockTable() = default;
AcDbBlockTable::~AcDbBlockTable() = default;

Acad::ErrorStatus AcDbBlockTable::getAt(const char* name, AcDbBlockTableRecord*& record,
                                        AcDb::OpenMode mode) const {
    // Lookup and open as for layers; the record stays null if either step fails.
    record = nullptr;
    AcDbObjectId id;
    if (const Acad::ErrorStatus status = getAt(name, id); status != Acad::eOk) return status;
    return acdbOpenObject(record, id, mode);
}

// ---------------------------------------------------------------------------------------------------------
// The database

AcDbDatabase::AcDbDatabase() : m_state(std::make_unique<cadhost::DatabaseState>()) {
    // Registration makes every id with this serial resolve to this object until the destructor
    // removes it.
    m_state->serial = cadhost::nextSerial();
    cadhost::registry()[m_state->serial] = this;
}

AcDbDatabase::~AcDbDatabase() {
    // Objects still open against this database then have no home, so closing them commits nothing
    // and only deletes them.
    cadhost::registry().erase(m_state->serial);
}

Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
    // The table is opened through the normal path, so the open counts apply to it as to any
    // object.
    return acdbOpenObject(table, layerTableId(), mode);
}

Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
    return acdbOpenObject(table, blockTableId(), mode);
}

AcDbObjectId AcDbDatabase::layerTableId() const {
    return cadhost::objectIdOf(*this, m_state->drawing.layerTableHandle());
}
AcDbObjectId AcDbDatabase::blockTableId() const {
    return cadhost::objectIdOf(*this, m_state->drawing.blockTableHandle());
}

AcDbObjectId AcDbDatabase::clayer() const {
    const cadhost::Layer* layer = m_state->drawing.findLayer(m_state->drawing.currentLayer());
    // A null id if the current layer name matches no layer.
    return layer ? cadhost::objectIdOf(*this, layer->handle) : AcDbObjectId();
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
    // The id must belong to this database and name a layer record. The last word belongs to the
    // drawing's setCurrentLayer.
    const std::optional<cadhost::Handle> handle = cadhost::handleOf(*this, layerId);
    if (!handle) return Acad::eInvalidInput;
    const std::optional<cadhost::ObjectRef> ref = m_state->drawing.find(*handle);
    if (!ref || ref->kind != cadhost::ObjectRef::LayerRecord) return Acad::eInvalidInput;
    const std::string name = m_state->drawing.layers()[ref->index].name;
    return m_state->drawing.setCurrentLayer(name) ? Acad::eOk : Acad::eInvalidInput;
}

AcDbDatabase* AcDbHostApplicationServices::workingDatabase() const {
    // With no current document the result is null, so databaseFor also gives null for objects not
    // in a database.
    const cadhost::Document* doc = cadhost::host().documents().current();
    return doc ? doc->database() : nullptr;
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
    // One instance for the whole process, built on first use.
    static AcDbHostApplicationServices services;
    return &services;
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    // Opening by id goes through here, and so do getSymbolTable and the tables' getAt.
    return ObjectAccess::open(object, id, mode, openErased);
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
    // The first element of the ads_name is taken as a packed id. It is accepted only if its serial
    // names a live database; the handle is checked later, when an open gives eKeyNotFound.
    id.setFromOldId(name[0]);
    if (id.database() == nullptr) {
        id.setNull();
        return Acad::eInvalidInput;
    }
    return Acad::eOk;
}
