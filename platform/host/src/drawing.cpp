/*
 * Holds an in-memory drawing and measures it. Drawing keeps layers, text styles and blocks in
 * vectors, with model space as block 0, a case-insensitive name index for blocks, and a map from
 * each handle to the kind and position of its object; every layer, block and entity added takes a
 * fresh handle recorded there. Geometry is a variant of entity kinds visited by typeName, isFinite
 * and blockExtents. extents() measures blocks bottom-up, so each insert can use the measured box
 * of the block it places, moved by insertTransform into the inserting block's coordinates. Extents
 * clamps every point so the result stays finite.
 */
#include "cadhost/drawing.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace cadhost {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

char upper(char c) {
    // Only ASCII letters change; other bytes, including parts of UTF-8 sequences, pass through
    // unchanged.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A length that went past the largest double is taken as the largest.
double finiteLength(double length) {
    // NaN counts as 0 and the sign is dropped, so -3 gives 3.
    return std::isnan(length) ? 0 : std::min(std::fabs(length), DBL_MAX);
}

// Rough size of a line of text: each character (a code point) as wide as the text is high.
double textWidth(std::string_view text, double height, double widthFactor) {
    std::size_t characters = 0;
    for (const char c : text) {
        // A byte of the form 10xxxxxx continues a UTF-8 sequence, so only lead bytes are counted:
        // a two-byte "é" counts once and adds height × widthFactor.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    return finiteLength(static_cast<double>(characters) * height * widthFactor);
}

// A box of the given size whose corner `anchor` (fractions of its width and height from its lower left)
// sits at position, turned by rotation about it.
void addBox(Extents& extents, const AcGePoint3d& position, double width, double height, double rotation,
            double anchorX, double anchorY) {
    // Only the height is made finite here; callers pass widths that already went through
    // finiteLength or textWidth.
    height = finiteLength(height);
    const double c = std::cos(rotation), s = std::sin(rotation);
    for (const double fx : {0.0, 1.0}) {
        for (const double fy : {0.0, 1.0}) {
            // Corners are offset from the anchor before rotation. With anchor (0.5, 1), x runs
            // from -w/2 to w/2 and y from -h to 0, so the box hangs centred below position.
            const double x = (fx - anchorX) * width;
            const double y = (fy - anchorY) * height;
            extents.add(AcGePoint3d(position.x + x * c - y * s, position.y + x * s + y * c, position.z));
        }
    }
}

void addArc(Extents& extents, const Arc& arc) {
    // The start angle is brought into [0, 2π) and the sweep into (0, 2π]. A zero or full-turn
    // sweep becomes a whole circle, which is how circles are measured.
    double start = std::fmod(arc.startAngle, kTwoPi);
    if (start < 0) start += kTwoPi;
    double sweep = std::fmod(arc.endAngle - arc.startAngle, kTwoPi);
    if (sweep <= 0) sweep += kTwoPi;
    const auto pointAt = [&](double angle) {
        return AcGePoint3d(arc.centre.x + arc.radius * std::cos(angle),
                           arc.centre.y + arc.radius * std::sin(angle), arc.centre.z);
    };
    extents.add(pointAt(start));
    extents.add(pointAt(start + sweep));
    // The quadrant points the arc passes.
    for (int quadrant = 0; quadrant < 8; ++quadrant) {
        // Eight multiples of π/2 cover 0 to 7π/2 because start + sweep can reach almost 4π. A
        // start of 350° with a 20° sweep ends at 370° and picks up 360°, the point at 0°. The
        // strict bounds skip angles equal to an endpoint, which was already added.
        const double angle = quadrant * std::numbers::pi / 2;
        if (angle > start && angle < start + sweep) extents.add(pointAt(angle));
    }
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
    // The comparison folds ASCII case only; names of different byte lengths never match.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

const char* typeName(const Geometry& geometry) {
    struct Names {
        const char* operator()(const Line&) const { return "LINE"; }
        const char* operator()(const Arc&) const { return "ARC"; }
        const char* operator()(const Circle&) const { return "CIRCLE"; }
        const char* operator()(const Face&) const { return "3DFACE"; }
        const char* operator()(const Text&) const { return "TEXT"; }
        const char* operator()(const MText&) const { return "MTEXT"; }
        const char* operator()(const Insert&) const { return "INSERT"; }
        const char* operator()(const AttributeDefinition&) const { return "ATTDEF"; }
    };
    // Names has one overload per alternative, so a Geometry alternative without a name here fails
    // to compile.
    return std::visit(Names{}, geometry);
}

void Extents::add(const AcGePoint3d& given) {
    // A point derived from coordinates near the largest double can pass it; the extents stop there.
    if (std::isnan(given.x) || std::isnan(given.y) || std::isnan(given.z)) return;
    const auto limit = [](double v) { return std::clamp(v, -DBL_MAX, DBL_MAX); };
    const AcGePoint3d point(limit(given.x), limit(given.y), limit(given.z));
    // The first point sets both corners; min and max mean nothing while empty is true.
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = AcGePoint3d(std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z));
    max = AcGePoint3d(std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z));
}

void Extents::add(const Extents& other) {
    if (other.empty) return;
    // Adding the two corners is enough because the box is axis-aligned.
    add(other.min);
    add(other.max);
}

AcGePoint3d insertTransform(const Insert& insert, const AcGePoint3d& blockBase, const AcGePoint3d& point) {
    // The point is taken relative to the block base, scaled per axis, rotated in XY only, then
    // moved to the insert position; z is scaled and shifted but not rotated. Base (1,0,0), point
    // (2,0,0), xScale 2, rotation π/2 and position (10,10,0) give (10,12,0).
    const double x = (point.x - blockBase.x) * insert.xScale;
    const double y = (point.y - blockBase.y) * insert.yScale;
    const double z = (point.z - blockBase.z) * insert.zScale;
    const double c = std::cos(insert.rotation), s = std::sin(insert.rotation);
    return AcGePoint3d(insert.position.x + x * c - y * s, insert.position.y + x * s + y * c,
                       insert.position.z + z);
}

// ---------------------------------------------------------------------------------------------------------

Drawing::Drawing() {
    // The two table handles come first, then layer "0", the standard style and model space. Model
    // space is the first block and so gets index 0, which extents() uses as its root.
    m_layerTable = newHandle();
    m_blockTable = newHandle();
    m_objects[m_layerTable] = ObjectRef{ObjectRef::LayerTable, 0, 0};
    m_objects[m_blockTable] = ObjectRef{ObjectRef::BlockTable, 0, 0};
    addLayer(Layer("0"));
    addStyle(TextStyle(std::string(kStandardStyle)));
    addBlock(std::string(kModelSpace), AcGePoint3d::kOrigin);
}

Layer* Drawing::findLayer(std::string_view name) {
    auto found = std::find_if(m_layers.begin(), m_layers.end(),
                              [&](const Layer& l) { return sameName(l.name, name); });
    return found == m_layers.end() ? nullptr : &*found;
}

const Layer* Drawing::findLayer(std::string_view name) const {
    // Both const lookups go through the non-const search, which does not change the drawing.
    return const_cast<Drawing*>(this)->findLayer(name);
}

Layer& Drawing::addLayer(Layer layer) {
    layer.handle = newHandle();
    // The record index is the layer's position before the push. The returned reference points into
    // m_layers, so a later addLayer can move it.
    m_objects[layer.handle] = ObjectRef{ObjectRef::LayerRecord, 0, m_layers.size()};
    return m_layers.emplace_back(std::move(layer));
}

bool Drawing::setCurrentLayer(std::string_view name) {
    const Layer* layer = findLayer(name);
    // Unknown and frozen layers are refused and the current layer stays. The stored name is the
    // layer's own spelling, not the argument's.
    if (layer == nullptr || layer->frozen) return false;
    m_currentLayer = layer->name;
    return true;
}

TextStyle* Drawing::findStyle(std::string_view name) {
    auto found = std::find_if(m_styles.begin(), m_styles.end(),
                              [&](const TextStyle& s) { return sameName(s.name, name); });
    return found == m_styles.end() ? nullptr : &*found;
}

const TextStyle* Drawing::findStyle(std::string_view name) const {
    return const_cast<Drawing*>(this)->findStyle(name);
}

TextStyle& Drawing::addStyle(TextStyle style) {
    style.handle = newHandle();
    return m_styles.emplace_back(std::move(style));
}

void Drawing::setCurrentStyle(std::string_view name) {
    // An unknown name is ignored without report.
    if (const TextStyle* style = findStyle(name)) m_currentStyle = style->name;
}

std::string Drawing::blockKey(std::string_view name) {
    // The key is the upper-cased name, so "Door" and "DOOR" share one index entry.
    std::string key(name);
    for (char& c : key) c = upper(c);
    return key;
}

std::optional<std::size_t> Drawing::findBlock(std::string_view name) const {
    auto found = m_blockIndex.find(blockKey(name));
    if (found == m_blockIndex.end()) return std::nullopt;
    return found->second;
}

std::size_t Drawing::addBlock(std::string name, const AcGePoint3d& base) {
    // emplace does not replace an existing key. A second block with the same name in any case is
    // still appended and gets a handle, but findBlock keeps returning the first.
    m_blockIndex.emplace(blockKey(name), m_blocks.size());
    Block& block = m_blocks.emplace_back();
    block.name = std::move(name);
    block.base = base;
    block.handle = newHandle();
    m_objects[block.handle] = ObjectRef{ObjectRef::BlockRecord, m_blocks.size() - 1, 0};
    return m_blocks.size() - 1;
}

void Drawing::redefineBlock(std::size_t blockIndex, const AcGePoint3d& base, std::vector<Entity> entities) {
    Block& target = m_blocks[blockIndex];
    // Old handles leave the object map before their entities go. The new entities get fresh
    // handles from append, whatever handles they carried.
    for (const Entity& old : target.entities) m_objects.erase(old.handle);
    target.base = base;
    target.entities.clear();
    for (Entity& entity : entities) append(blockIndex, std::move(entity));
}

Entity& Drawing::append(std::size_t blockIndex, Entity entity) {
    entity.handle = newHandle();
    std::vector<Entity>& entities = m_blocks[blockIndex].entities;
    entities.push_back(std::move(entity));
    // The map stores the position in the block's vector, so the record stays right only while no
    // earlier entity is removed from that vector.
    index(blockIndex, entities.size() - 1);
    // The reference is into the block's vector, and a later append may move it.
    return entities.back();
}

void Drawing::reserve(std::size_t entities) {
    // Only model space entities and the handle map get room reserved.
    modelSpace().entities.reserve(modelSpace().entities.size() + entities);
    m_objects.reserve(m_objects.size() + entities);
}

void Drawing::index(std::size_t blockIndex, std::size_t entityIndex) {
    m_objects[m_blocks[blockIndex].entities[entityIndex].handle] =
        ObjectRef{ObjectRef::EntityObject, blockIndex, entityIndex};
}

std::optional<ObjectRef> Drawing::find(Handle handle) const {
    auto found = m_objects.find(handle);
    if (found == m_objects.end()) return std::nullopt;
    return found->second;
}

Entity* Drawing::entity(Handle handle) {
    const std::optional<ObjectRef> ref = find(handle);
    // Handles of layers, blocks or tables give nullptr here, and so does a handle whose entity was
    // dropped by redefineBlock.
    if (!ref || ref->kind != ObjectRef::EntityObject) return nullptr;
    return &m_blocks[ref->block].entities[ref->index];
}

std::size_t Drawing::entityCount() const {
    // Only model space is counted, leaving out entities flagged erased.
    return static_cast<std::size_t>(std::count_if(modelSpace().entities.begin(), modelSpace().entities.end(),
                                                  [](const Entity& e) { return !e.erased; }));
}

bool isFinite(const Geometry& geometry) {
    const auto finite = [](const AcGePoint3d& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    };
    // Each alternative checks every coordinate and number it has. The last branch takes Insert,
    // the only type left, and also checks each of its attributes.
    return std::visit(
        [&](const auto& g) {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, Line>) {
                return finite(g.start) && finite(g.end);
            } else if constexpr (std::is_same_v<T, Arc>) {
                return finite(g.centre) && std::isfinite(g.radius) && std::isfinite(g.startAngle) &&
                       std::isfinite(g.endAngle);
            } else if constexpr (std::is_same_v<T, Circle>) {
                return finite(g.centre) && std::isfinite(g.radius);
            } else if constexpr (std::is_same_v<T, Face>) {
                return std::all_of(g.corners.begin(), g.corners.end(), finite);
            } else if constexpr (std::is_same_v<T, Text>) {
                return finite(g.position) && std::isfinite(g.height) && std::isfinite(g.rotation) &&
                       std::isfinite(g.widthFactor);
            } else if constexpr (std::is_same_v<T, MText>) {
                return finite(g.location) && std::isfinite(g.height) && std::isfinite(g.width) &&
                       std::isfinite(g.rotation);
            } else if constexpr (std::is_same_v<T, AttributeDefinition>) {
                return finite(g.position) && std::isfinite(g.height) && std::isfinite(g.rotation);
            } else {
                return finite(g.position) && std::isfinite(g.xScale) && std::isfinite(g.yScale) &&
                       std::isfinite(g.zScale) && std::isfinite(g.rotation) &&
                       std::all_of(g.attributes.begin(), g.attributes.end(), [&](const Attribute& a) {
                           return finite(a.position) && std::isfinite(a.height) && std::isfinite(a.rotation);
                       });
            }
        },
        geometry);
}

Extents Drawing::blockExtents(std::size_t blockIndex, const std::vector<Extents>& measured) const {
    Extents result;
    for (const Entity& entity : m_blocks[blockIndex].entities) {
        if (entity.erased) continue;
        // Entities on a frozen layer are left out; an entity whose layer is not found is still
        // measured.
        if (const Layer* layer = findLayer(entity.layer); layer != nullptr && layer->frozen) continue;
        std::visit(
            [&](const auto& g) {
                using T = std::decay_t<decltype(g)>;
                if constexpr (std::is_same_v<T, Line>) {
                    result.add(g.start);
                    result.add(g.end);
                } else if constexpr (std::is_same_v<T, Arc>) {
                    addArc(result, g);
                } else if constexpr (std::is_same_v<T, Circle>) {
                    addArc(result, Arc{g.centre, g.radius, 0, kTwoPi});
                } else if constexpr (std::is_same_v<T, Face>) {
                    for (const AcGePoint3d& corner : g.corners) result.add(corner);
                } else if constexpr (std::is_same_v<T, Text>) {
                    addBox(result, g.position, textWidth(g.text, g.height, g.widthFactor), g.height,
                           g.rotation, 0, 0);
                } else if constexpr (std::is_same_v<T, MText>) {
                    const double width =
                        g.width > 0 ? finiteLength(g.width) : textWidth(g.contents, g.height, 1);
                    // attachment 1 to 9 picks a column (0 left to 2 right) and a row (0 top to 2
                    // bottom). For example, 5 gives column 1, row 1 and anchor (0.5, 0.5), while 1
                    // gives anchor (0, 1), putting the top-left corner at location.
                    const int column = (g.attachment - 1) % 3, row = (g.attachment - 1) / 3;
                    addBox(result, g.location, width, g.height, g.rotation, column / 2.0, 1 - row / 2.0);
                } else if constexpr (std::is_same_v<T, AttributeDefinition>) {
                    // Inside an insert a definition becomes an attribute and shows there; on its own it
                    // shows its tag.
                    if (blockIndex == 0)
                        addBox(result, g.position, textWidth(g.tag, g.height, 1), g.height, g.rotation, 0, 0);
                } else if constexpr (std::is_same_v<T, Insert>) {
                    for (const Attribute& a : g.attributes) {
                        // Attributes with bit 1 of flags set are left out of the extents.
                        if ((a.flags & 1) == 0)
                            addBox(result, a.position, textWidth(a.value, a.height, 1), a.height, a.rotation,
                                   0, 0);
                    }
                    const std::optional<std::size_t> inserted = findBlock(g.block);
                    // return leaves only this entity's visit. An unknown block, or one measured
                    // empty (including one still being measured on a cycle), adds nothing.
                    if (!inserted) return;
                    const Extents& inner = measured[*inserted];
                    if (inner.empty) return;
                    const AcGePoint3d& base = m_blocks[*inserted].base;
                    // All eight corners of the inner box are transformed, so a rotated insert
                    // yields the box around the turned box, which can be larger than the block's
                    // own outline.
                    for (const double x : {inner.min.x, inner.max.x}) {
                        for (const double y : {inner.min.y, inner.max.y}) {
                            for (const double z : {inner.min.z, inner.max.z}) {
                                result.add(insertTransform(g, base, AcGePoint3d(x, y, z)));
                            }
                        }
                    }
                }
            },
            entity.geometry);
    }
    return result;
}

Extents Drawing::extents() const {
    // Each block is measured once, after the blocks it inserts: a walk with a stack of its own, since
    // blocks of a damaged or generated file can nest many thousands deep. A block that (through a damaged
    // file) contains itself counts as empty where it recurs.
    enum State : unsigned char { Unseen, Measuring, Measured };
    std::vector<State> state(m_blocks.size(), Unseen);
    std::vector<Extents> measured(m_blocks.size());
    std::vector<std::size_t> stack{0};
    while (!stack.empty()) {
        const std::size_t block = stack.back();
        // A block can be pushed more than once before it is measured; later copies find it
        // Measured and are simply popped.
        if (state[block] == Measured) {
            stack.pop_back();
        } else if (state[block] == Unseen) {
            // On first sight a block is marked Measuring and its unseen inserted blocks go on the
            // stack above it. Erased inserts are skipped, but inserts on frozen layers still push
            // their block, though blockExtents later ignores them.
            state[block] = Measuring;
            for (const Entity& entity : m_blocks[block].entities) {
                const auto* insert = std::get_if<Insert>(&entity.geometry);
                if (insert == nullptr || entity.erased) continue;
                const std::optional<std::size_t> inner = findBlock(insert->block);
                if (inner && state[*inner] == Unseen) stack.push_back(*inner);
            }
        } else {
            // A Measuring block back on top has had every block above it measured and popped. Each
            // block it inserts is therefore Measured or is an ancestor still Measuring further
            // down, whose entry in measured is still empty.
            measured[block] = blockExtents(block, measured);
            state[block] = Measured;
            stack.pop_back();
        }
    }
    // Only model space's box is returned.
    return measured[0];
}

}  // namespace cadhost
