// A drawing as the host holds it: plain values for layers, text styles, blocks and entities, and the
// current view. Nothing here knows of commands, files or the SDK's objects.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "cad/ge.h"

namespace cadhost {

using Handle = std::uint64_t;

// Colour indices: 1 to 255, and for entities the two that defer to something else.
constexpr int kColourByBlock = 0;
constexpr int kColourByLayer = 256;

struct Layer {
    explicit Layer(std::string layerName = {}) : name(std::move(layerName)) {}
    std::string name;
    int colour = 7;  // 1 to 255
    bool on = true;
    bool frozen = false;
    bool locked = false;
    Handle handle = 0;
};

struct TextStyle {
    explicit TextStyle(std::string styleName = {}) : name(std::move(styleName)) {}
    std::string name;
    std::string font = "txt";
    std::string bigFont;
    double height = 0;  // 0: each text gives its own
    double widthFactor = 1;
    double obliquing = 0;  // degrees
    bool backwards = false;
    bool upsideDown = false;
    bool vertical = false;
    Handle handle = 0;
};

// Entities. Angles are in radians, counter-clockwise in the xy plane.
struct Line {
    AcGePoint3d start, end;
};
struct Arc {
    AcGePoint3d centre;
    double radius = 0;
    double startAngle = 0, endAngle = 0;
};
struct Circle {
    AcGePoint3d centre;
    double radius = 0;
};
struct Face {
    std::array<AcGePoint3d, 4> corners;  // a three-sided face repeats its third corner
};
struct Text {
    AcGePoint3d position;
    double height = 0;
    double rotation = 0;
    double widthFactor = 1;
    std::string text;
    std::string style;
};
struct MText {
    AcGePoint3d location;
    double height = 0;
    double width = 0;  // 0: no wrapping
    double rotation = 0;
    int attachment = 1;  // 1 top left ... 9 bottom right, row by row
    std::string contents;
    std::string style;
};
struct AttributeDefinition {
    std::string tag;
    std::string prompt;
    std::string defaultValue;
    AcGePoint3d position;
    double height = 0;
    double rotation = 0;
    int flags = 0;  // 1 invisible, 2 constant, 4 verify, 8 preset
    std::string style;
};
struct Attribute {
    std::string tag;
    std::string value;
    AcGePoint3d position;
    double height = 0;
    double rotation = 0;
    int flags = 0;
    std::string style;
};
struct Insert {
    std::string block;
    AcGePoint3d position;
    double xScale = 1, yScale = 1, zScale = 1;
    double rotation = 0;
    std::vector<Attribute> attributes;  // in the order of the block's definitions
};

using Geometry = std::variant<Line, Arc, Circle, Face, Text, MText, Insert, AttributeDefinition>;

// The entity's type as drawing files name it: "LINE", "3DFACE", "INSERT", ...
const char* typeName(const Geometry& geometry);

struct Entity {
    Geometry geometry;
    std::string layer = "0";
    int colour = kColourByLayer;
    Handle handle = 0;
    bool erased = false;
};

struct Block {
    std::string name;
    AcGePoint3d base;
    std::vector<Entity> entities;
    Handle handle = 0;
};

// The part of the drawing the screen shows: a plan view.
struct View {
    AcGePoint2d centre{210, 148.5};
    double height = 297;
    double aspect = 1.6;  // width / height of the window
};

struct Extents {
    AcGePoint3d min, max;
    bool empty = true;
    void add(const AcGePoint3d& point);
    void add(const Extents& other);
};

// Where an object of the drawing lives, found by its handle.
struct ObjectRef {
    enum Kind { LayerTable, BlockTable, LayerRecord, BlockRecord, EntityObject };
    Kind kind = LayerTable;
    std::size_t block = 0;  // BlockRecord, EntityObject
    std::size_t index = 0;  // LayerRecord: the layer; EntityObject: the entity within its block
};

class Drawing {
public:
    static constexpr std::string_view kModelSpace = "*Model_Space";
    static constexpr std::string_view kStandardStyle = "STANDARD";

    // A new drawing: layer "0" current, text style STANDARD, an empty model space, the default view.
    Drawing();

    // Layers ("0" is always there). Names compare without regard to case, as drawing files do.
    const std::vector<Layer>& layers() const { return m_layers; }
    Layer& layer(std::size_t index) { return m_layers[index]; }
    Layer* findLayer(std::string_view name);
    const Layer* findLayer(std::string_view name) const;
    Layer& addLayer(Layer layer);  // the name must be new
    const std::string& currentLayer() const { return m_currentLayer; }
    // Makes a layer current; a missing or frozen layer cannot be.
    bool setCurrentLayer(std::string_view name);

    const std::vector<TextStyle>& styles() const { return m_styles; }
    TextStyle* findStyle(std::string_view name);
    const TextStyle* findStyle(std::string_view name) const;
    TextStyle& addStyle(TextStyle style);
    const std::string& currentStyle() const { return m_currentStyle; }
    void setCurrentStyle(std::string_view name);

    // Blocks; the first is model space.
    const std::vector<Block>& blocks() const { return m_blocks; }
    Block& modelSpace() { return m_blocks.front(); }
    const Block& modelSpace() const { return m_blocks.front(); }
    std::optional<std::size_t> findBlock(std::string_view name) const;
    std::size_t addBlock(std::string name, const AcGePoint3d& base);
    // Replaces a block's entities (a block defined again from its drawing file).
    void redefineBlock(std::size_t block, const AcGePoint3d& base, std::vector<Entity> entities);
    Entity& append(std::size_t block, Entity entity);  // gives it a handle
    void reserve(std::size_t entities);                // room for so many more in model space
    Block& block(std::size_t index) { return m_blocks[index]; }

    // Objects by handle.
    std::optional<ObjectRef> find(Handle handle) const;
    Entity* entity(Handle handle);
    Handle layerTableHandle() const { return m_layerTable; }
    Handle blockTableHandle() const { return m_blockTable; }

    View view;
    AcGePoint3d insertionBase;  // where the drawing sits when inserted into another one

    // The extents of model space in the xy plane (z carried along): what is drawn on layers that are not
    // frozen, inserts with their blocks' contents.
    Extents extents() const;
    std::size_t entityCount() const;  // in model space, erased ones left out

private:
    Extents blockExtents(std::size_t block, const std::vector<Extents>& measured) const;
    static std::string blockKey(std::string_view name);
    Handle newHandle() { return m_nextHandle++; }
    void index(std::size_t block, std::size_t entity);

    std::vector<Layer> m_layers;
    std::string m_currentLayer = "0";
    std::vector<TextStyle> m_styles;
    std::string m_currentStyle{kStandardStyle};
    std::vector<Block> m_blocks;
    std::unordered_map<std::string, std::size_t> m_blockIndex;  // by name in capitals
    std::unordered_map<Handle, ObjectRef> m_objects;
    Handle m_nextHandle = 1;
    Handle m_layerTable = 0;
    Handle m_blockTable = 0;
};

bool sameName(std::string_view a, std::string_view b);

// Whether every number of an entity's geometry is finite, as a drawing file needs it.
bool isFinite(const Geometry& geometry);

// Where a point of a block lands in an insert of it.
AcGePoint3d insertTransform(const Insert& insert, const AcGePoint3d& blockBase, const AcGePoint3d& point);

}  // namespace cadhost
