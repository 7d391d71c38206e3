// The host's commands on drawings. Each asks its questions through CommandInput: acedCommand's arguments
// answer first, then the user. A command returns RTNORM when it was carried out, RTCAN when the user
// cancelled, RTREJ when an answer was refused, RTERROR when it failed.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>

#include "cadhost/database.h"
#include "cadhost/dxf.h"
#include "cadhost/host.h"
#include "cadwin/numbers.h"

namespace cadhost {

namespace {

// Implements the host's drawing commands 3DFACE, LAYER, ZOOM, MOVE, SAVEAS, STYLE, INSERT and
// LIST, each working on the current document's drawing, and registers them under their names at
// the end. Most questions go through input.ask with a check that returns an empty string to accept
// an answer or a message to refuse it; a missing answer makes the command return input.stopped().
// Helpers shared by the commands match option keywords by their capitals, split comma lists, check
// names and move geometry. MOVE and INSERT test their results for finiteness first and refuse
// whole with RTREJ; kDegree turns INSERT's degrees into radians.
constexpr double kDegree = std::numbers::pi / 180;

// The current document is dereferenced unchecked, so every command relies on one being open.
Document& currentDocument() {
    return *host().documents().current();
}
Drawing& currentDrawing() {
    return drawingOf(*currentDocument().database());
}

// Numbers in prompts and in LIST output all go through this one formatter, so what LIST prints
// matches the defaults the prompts show.
std::string number(double value) {
    return cadwin::formatG15(value);
}
std::string pointText(const AcGePoint3d& p) {
    return number(p.x) + "," + number(p.y) + "," + number(p.z);
}

// A text between quotes, with quotes, backslashes and control characters escaped.
std::string quote(std::string_view text) {
    return "\"" + printable(text) + "\"";
}

// An option as the prompts write it: the capitals are the least the user types ("LOck": "lo").
bool matchesOption(std::string_view answer, std::string_view option) {
    // Counts the leading capitals. For "LOck" least is 2, so "lo", "loc" and "lock" match but "l"
    // does not. For "ON" against "OFF", "on" matches only ON, because "OF" differs.
    std::size_t least = 0;
    while (least < option.size() && option[least] >= 'A' && option[least] <= 'Z') ++least;
    // An empty answer never matches, even for an option with no capitals, and an answer longer
    // than the option never matches.
    if (answer.size() < std::max<std::size_t>(least, 1) || answer.size() > option.size()) return false;
    return sameName(answer, option.substr(0, answer.size()));
}

std::optional<std::string_view> findOption(std::string_view answer,
                                           std::initializer_list<std::string_view> options) {
    // The first option in list order that matches wins.
    for (const std::string_view option : options) {
        if (matchesOption(answer, option)) return option;
    }
    return std::nullopt;
}

// Yes or no as the prompts take them; nothing for any other answer.
std::optional<bool> yesOrNo(std::string_view answer) {
    // "y" and "n" are enough, since each option has one capital.
    const std::optional<std::string_view> option = findOption(answer, {"Yes", "No"});
    if (!option) return std::nullopt;
    return *option == "Yes";
}

// Yes or no; Enter takes the default. Nothing when the answer did not come.
std::optional<bool> askYesNo(CommandInput& input, const std::string& prompt, bool otherwise) {
    // The check accepts Enter or anything yesOrNo recognises. Any other answer is refused with the
    // message, and the question stays open.
    const std::optional<std::string> answer = input.ask(prompt, [](const std::string& a) {
        return a.empty() || yesOrNo(a) ? "" : "Requires Yes or No.";
    });
    if (!answer) return std::nullopt;
    // Enter returns the caller's default rather than a fixed one.
    if (answer->empty()) return otherwise;
    return yesOrNo(*answer);
}

bool validName(std::string_view name) {
    // A name has 1 to 255 characters and none of the listed separator and wildcard characters.
    return !name.empty() && name.size() <= 255 &&
           name.find_first_of("<>/\\\":;?*|,=`") == std::string_view::npos;
}

std::string checkName(const std::string& name) {
    return validName(name) ? "" : "Invalid name: " + inQuotes(name) + ".";
}

// Each piece is trimmed, and empty pieces are dropped. "a, ,b" gives {"a","b"}, and an empty list
// gives an empty vector.
std::vector<std::string> splitList(std::string_view list) {
    std::vector<std::string> names;
    while (true) {
        const auto comma = list.find(',');
        if (std::string name = trim(list.substr(0, comma)); !name.empty()) names.push_back(std::move(name));
        if (comma == std::string_view::npos) return names;
        list.remove_prefix(comma + 1);
    }
}

// Only the anchoring points move. Radii, heights and angles stay as they are, and any geometry
// type not listed passes through unchanged.
void translate(Geometry& geometry, const AcGeVector3d& offset) {
    std::visit(
        [&](auto& g) {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, Line>) {
                g.start += offset;
                g.end += offset;
            } else if constexpr (std::is_same_v<T, Arc> || std::is_same_v<T, Circle>) {
                g.centre += offset;
            } else if constexpr (std::is_same_v<T, Face>) {
                for (AcGePoint3d& corner : g.corners) corner += offset;
            } else if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, AttributeDefinition>) {
                g.position += offset;
            } else if constexpr (std::is_same_v<T, MText>) {
                g.location += offset;
            } else if constexpr (std::is_same_v<T, Insert>) {
                g.position += offset;
                // Attribute positions are held separately from the insert's own position, so each
                // one must be shifted too or it would be left behind.
                for (Attribute& a : g.attributes) a.position += offset;
            }
        },
        geometry);
}

// ---------------------------------------------------------------------------------------------------------
// 3DFACE

int face(CommandInput& input) {
    // Plain arrays of three doubles, because input.point fills them that way; they become
    // AcGePoint3d only when a face is built.
    double corners[4][3];
    int status = input.point("Specify first point: ", corners[0], true);
    // Enter at the first point ends the command with no face, and that still counts as carried
    // out.
    if (status != RTNORM) return status == RTNONE ? RTNORM : status;
    // The second point takes no Enter, so any status but RTNORM ends the command.
    if ((status = input.point("Specify second point: ", corners[1])) != RTNORM) return status;
    Drawing& drawing = currentDrawing();
    while (true) {
        status = input.point("Specify third point <exit>: ", corners[2], true);
        // Enter at the third point is the normal way out after one or more faces.
        if (status == RTNONE) return RTNORM;
        if (status != RTNORM) return status;
        status = input.point("Specify fourth point <create three-sided face>: ", corners[3], true);
        // Enter at the fourth point copies the third corner into the fourth, which makes a
        // three-sided face.
        if (status == RTNONE)
            std::copy(corners[2], corners[2] + 3, corners[3]);
        else if (status != RTNORM)
            return status;
        Face face;
        for (int i = 0; i < 4; ++i)
            face.corners[i] = AcGePoint3d(corners[i][0], corners[i][1], corners[i][2]);
        Entity entity;
        entity.geometry = face;
        entity.layer = drawing.currentLayer();
        // Block 0 is model space, the same block BlockSource refuses as an insert target.
        drawing.append(0, std::move(entity));
        // The next face goes on from the edge between the last two corners.
        double third[3];
        // After corners A,B,C,D the next face starts from D then C. Its first two corners are the
        // previous fourth and third, and only the next two are asked for.
        std::copy(corners[2], corners[2] + 3, third);
        std::copy(corners[3], corners[3] + 3, corners[0]);
        std::copy(third, third + 3, corners[1]);
    }
}

// ---------------------------------------------------------------------------------------------------------
// LAYER

// The options that act on a list of layers: the state each sets.
struct LayerAction {
    // This must equal the spelling in layer()'s option list, because the row is found by comparing
    // it with the view findOption returns.
    std::string_view option;
    std::string_view prompt;
    // A pointer to one of Layer's flags, so apply can set any row's flag through one assignment.
    bool Layer::*state;
    bool value;
};

// Opposite options share a flag with opposite values; ON and OFF both write Layer::on.
const LayerAction kLayerActions[] = {
    {"ON", "Enter name list of layer(s) to turn On: ", &Layer::on, true},
    {"OFF", "Enter name list of layer(s) to turn Off: ", &Layer::on, false},
    {"Freeze", "Enter name list of layer(s) to freeze: ", &Layer::frozen, true},
    {"Thaw", "Enter name list of layer(s) to thaw: ", &Layer::frozen, false},
    {"LOck", "Enter name list of layer(s) to lock: ", &Layer::locked, true},
    {"Unlock", "Enter name list of layer(s) to unlock: ", &Layer::locked, false},
};

// Carries out an action on one layer. The current layer is not frozen (a real host refuses it, and the
// drawing's current layer is never a frozen one) and is turned off only when the user agrees.
void apply(const LayerAction& action, CommandInput& input, Drawing& drawing, Layer& layer) {
    const bool current = sameName(layer.name, drawing.currentLayer());
    // The refusal is reported and this layer is skipped, while layer() goes on to the other layers
    // in the list.
    if (current && action.state == &Layer::frozen && action.value) {
        input.cannot("Cannot freeze layer \"" + layer.name + "\". It is the CURRENT layer.");
        return;
    }
    if (current && action.state == &Layer::on && !action.value) {
        // No or a missing answer leaves the current layer on; the command is not stopped either
        // way.
        const std::optional<bool> yes =
            askYesNo(input, "Really want layer " + layer.name + " (the CURRENT layer) off? <N> ", false);
        if (!yes || !*yes) return;
    }
    layer.*action.state = action.value;
}

// The layers a list names: each name a layer or a pattern; one that matches nothing is an error.
std::string checkLayerList(const Drawing& drawing, const std::string& list) {
    // Each listed name must match at least one layer; the first one that matches none is reported.
    // An empty list passes, which the Color prompt relies on for its default.
    for (const std::string& name : splitList(list)) {
        const bool any = std::any_of(drawing.layers().begin(), drawing.layers().end(),
                                     [&](const Layer& l) { return matchesPattern(l.name, name); });
        if (!any) return "No matching layer names found: " + printable(name, kQuotedLength) + ".";
    }
    return {};
}

// Names map to indices 1 to 7; any other colour must be given as a number.
const std::vector<std::pair<std::string_view, int>> kColourNames = {
    {"red", 1}, {"yellow", 2}, {"green", 3}, {"cyan", 4}, {"blue", 5}, {"magenta", 6}, {"white", 7},
};

std::optional<int> colourIndex(const std::string& text) {
    for (const auto& [name, index] : kColourNames) {
        // Names are tried before numbers. A number outside 1 to 255, such as 0 or 256, is refused.
        if (sameName(text, name)) return index;
    }
    const std::optional<int> index = parseInt(text);
    if (index && *index >= 1 && *index <= 255) return index;
    return std::nullopt;
}

// Make and Set: a layer made current; Make also makes it when it is missing.
int makeCurrent(CommandInput& input, Drawing& drawing, bool make) {
    const std::string prompt =
        make ? "Enter name for new layer (becomes the current layer) <" + drawing.currentLayer() + ">: "
             : "Enter layer name to make current <" + drawing.currentLayer() + ">: ";
    // Enter keeps the current layer, so the bracketed default is the layer already current.
    const std::optional<std::string> name = input.ask(prompt, [&](const std::string& n) {
        if (n.empty()) return std::string();
        // Set refuses a layer that does not exist, while Make accepts any valid name.
        if (!make && drawing.findLayer(n) == nullptr) return "Cannot find layer \"" + n + "\".";
        return checkName(n);
    });
    if (!name) return input.stopped();
    if (name->empty()) return RTNORM;
    // An existing layer is reused rather than added twice.
    if (drawing.findLayer(*name) == nullptr) drawing.addLayer(Layer(*name));
    // A refusal here is only reported, and the command still returns RTNORM.
    if (!drawing.setCurrentLayer(*name)) input.cannot("Cannot set frozen layer \"" + *name + "\" current.");
    return RTNORM;
}

int layer(CommandInput& input) {
    Drawing& drawing = currentDrawing();
    // Options repeat until Enter. Only a stopped answer ends the loop with another status.
    while (true) {
        const std::optional<std::string> answer =
            input.ask("Enter an option [Make/Set/New/ON/OFF/Color/Freeze/Thaw/LOck/Unlock]: ",
                      [](const std::string& a) {
                          if (a.empty() || findOption(a, {"Make", "Set", "New", "ON", "OFF", "Color",
                                                          "Freeze", "Thaw", "LOck", "Unlock"})) {
                              return std::string();
                          }
                          return "Invalid option keyword: " + printable(a, kQuotedLength) + ".";
                      });
        if (!answer) return input.stopped();
        if (answer->empty()) return RTNORM;
        // Dereferenced unchecked: this relies on ask returning only answers the check accepted.
        const std::string_view option = *findOption(
            *answer, {"Make", "Set", "New", "ON", "OFF", "Color", "Freeze", "Thaw", "LOck", "Unlock"});
        if (option == "Make" || option == "Set") {
            // makeCurrent returns something other than RTNORM only when its question was stopped.
            if (const int status = makeCurrent(input, drawing, option == "Make"); status != RTNORM)
                return status;
            continue;
        }
        if (option == "New") {
            const std::optional<std::string> list =
                input.ask("Enter name list for new layer(s): ", [](const std::string& l) {
                    for (const std::string& name : splitList(l)) {
                        if (const std::string problem = checkName(name); !problem.empty()) return problem;
                    }
                    return std::string();
                });
            if (!list) return input.stopped();
            for (const std::string& name : splitList(*list)) {
                // Names already in the drawing are skipped silently.
                if (drawing.findLayer(name) == nullptr) drawing.addLayer(Layer(name));
            }
            continue;
        }
        // Colour is used only when the option is Color; action stays null in exactly that case.
        int colour = 0;
        if (option == "Color") {
            const std::optional<std::string> text =
                input.ask("Enter color name or number (1-255): ", [](const std::string& c) {
                    return colourIndex(c) ? "" : "Requires a colour number from 1 to 255 or a colour name.";
                });
            if (!text) return input.stopped();
            colour = *colourIndex(*text);
        }
        const LayerAction* action = nullptr;
        for (const LayerAction& a : kLayerActions) {
            if (a.option == option) action = &a;
        }
        // Only Color shows a default, the current layer, because only Color's Enter does anything.
        const std::string prompt = action
                                       ? std::string(action->prompt)
                                       : "Enter name list of layer(s) for color " + std::to_string(colour) +
                                             " <" + drawing.currentLayer() + ">: ";
        const std::optional<std::string> list =
            input.ask(prompt, [&](const std::string& l) { return checkLayerList(drawing, l); });
        if (!list) return input.stopped();
        // For Color, Enter means the current layer. For the flag options Enter leaves names empty,
        // and the loop below then changes nothing.
        const std::string names = list->empty() && !action ? drawing.currentLayer() : *list;
        // The loop goes by index to get a mutable layer, and apply may ask a question for a layer
        // in the middle of it. The whole answer is the pattern each layer is matched against.
        for (std::size_t i = 0; i < drawing.layers().size(); ++i) {
            Layer& target = drawing.layer(i);
            if (!matchesPattern(target.name, names) || names.empty()) continue;
            if (action == nullptr)
                target.colour = colour;
            else
                apply(*action, input, drawing, target);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// ZOOM

// "0.9x": a factor of the current view.
std::optional<double> viewFactor(const std::string& text) {
    // "0.9x" gives 0.9. A lone "x" fails the length test, and "0x" or "-2x" fail the sign test.
    if (text.size() < 2 || (text.back() != 'x' && text.back() != 'X')) return std::nullopt;
    const std::optional<double> factor = parseReal(std::string_view(text).substr(0, text.size() - 1));
    if (!factor || *factor <= 0) return std::nullopt;
    return factor;
}

// A view height derived from the drawing: past the largest double it stops there.
double viewHeight(double height) {
    // An infinite height becomes DBL_MAX.
    return std::min(height, DBL_MAX);
}

void zoomExtents(Drawing& drawing) {
    const Extents extents = drawing.extents();
    // An empty drawing leaves the view where it is.
    if (extents.empty) return;
    // Halves first: the extents reach at most the largest double either way, their sum or span may not.
    drawing.view.centre =
        AcGePoint2d(extents.min.x / 2 + extents.max.x / 2, extents.min.y / 2 + extents.max.y / 2);
    // The larger of the y span and the x span over the aspect ratio is taken, so the whole extents
    // fit. With x from 0 to 20, y from 0 to 5 and aspect 2, the height is max(2.5, 5)×2 = 10 and
    // the centre is (10, 2.5).
    const double height = viewHeight(std::max(extents.max.y / 2 - extents.min.y / 2,
                                              (extents.max.x / 2 - extents.min.x / 2) / drawing.view.aspect) *
                                     2);
    // Extents of a single point give height 0, and the previous height is then kept.
    if (height > 0) drawing.view.height = height;
}

// The view's height after zooming by a factor, when it stays a height a view can have.
std::optional<double> zoomedHeight(const Drawing& drawing, double factor) {
    // The height is divided by the factor: with height 10, "2x" gives 5 and "0.5x" gives 20.
    // isnormal refuses zero, subnormal, infinite and NaN results.
    const double height = drawing.view.height / factor;
    if (!std::isnormal(height)) return std::nullopt;
    return height;
}

int zoom(CommandInput& input) {
    Drawing& drawing = currentDrawing();
    // The same check serves both the first prompt and the Scale prompt, so both refuse the same
    // factors.
    const auto factorOnly = [&](const std::string& a) -> std::string {
        const std::optional<double> factor = viewFactor(a);
        if (!factor) {
            return "Requires a positive scale factor followed by X (0.9x: nine tenths of the current "
                   "view).";
        }
        if (!zoomedHeight(drawing, *factor))
            return "Cannot zoom the view so far: its height would pass the largest number or reach 0.";
        return {};
    };
    const std::optional<std::string> answer =
        input.ask("Enter a scale factor (nX) or [Extents/Scale]: ", [&](const std::string& a) {
            // Option keywords are tried first; only other answers must be factors.
            return a.empty() || findOption(a, {"Extents", "Scale"}) ? "" : factorOnly(a);
        });
    if (!answer) return input.stopped();
    if (answer->empty()) return RTNORM;
    std::string factor = *answer;
    if (const std::optional<std::string_view> option = findOption(*answer, {"Extents", "Scale"})) {
        if (*option == "Extents") {
            zoomExtents(drawing);
            return RTNORM;
        }
        const std::optional<std::string> given = input.ask("Enter a scale factor (nX): ", factorOnly);
        if (!given) return input.stopped();
        factor = *given;
    }
    // Both results are dereferenced unchecked, which relies on factorOnly having accepted this
    // text against the same view height.
    drawing.view.height = *zoomedHeight(drawing, *viewFactor(factor));
    return RTNORM;
}

// ---------------------------------------------------------------------------------------------------------
// MOVE

int move(CommandInput& input) {
    Drawing& drawing = currentDrawing();
    // A set, so answering ALL again adds no handle twice, though the found count is printed again
    // each time.
    std::set<Handle> selected;
    while (true) {
        const std::optional<std::string> answer = input.ask("Select objects: ", [](const std::string& a) {
            return a.empty() || sameName(a, "ALL") ? "" : "This host selects with ALL only.";
        });
        if (!answer) return input.stopped();
        if (answer->empty()) break;
        std::size_t found = 0, locked = 0;
        for (const Entity& entity : drawing.modelSpace().entities) {
            const Layer* layer = drawing.findLayer(entity.layer);
            // Erased entities and entities on frozen layers are neither counted nor selected. An
            // entity whose layer is not found is selected.
            if (entity.erased || (layer != nullptr && layer->frozen)) continue;
            ++found;
            // Locked entities count as found but are left out of the selection.
            if (layer != nullptr && layer->locked)
                ++locked;
            else
                selected.insert(entity.handle);
        }
        input.inform(std::to_string(found) + " found\n");
        if (locked > 0) input.inform(std::to_string(locked) + " were on a locked layer.\n");
    }
    // Nothing selected ends the command before any point is asked.
    if (selected.empty()) return RTNORM;
    double base[3], second[3];
    int status = input.point("Specify base point: ", base);
    if (status != RTNORM) return status;
    status = input.point("Specify second point or <use first point as displacement>: ", second, true);
    if (status != RTNORM && status != RTNONE) return status;
    // Enter at the second point takes the base point as the displacement itself: base (3,4,0) then
    // Enter moves by (3,4,0).
    const AcGeVector3d offset =
        status == RTNONE ? AcGeVector3d(base[0], base[1], base[2])
                         : AcGeVector3d(second[0] - base[0], second[1] - base[1], second[2] - base[2]);
    // All or nothing: objects moved past the largest number could never be saved.
    std::vector<std::pair<Entity*, Geometry>> moved;
    // Every new geometry is built and tested before any entity changes, so one overflow refuses
    // the whole move.
    for (const Handle handle : selected) {
        // Dereferenced unchecked; the handles came from model space within this same call.
        Entity* entity = drawing.entity(handle);
        Geometry geometry = entity->geometry;
        translate(geometry, offset);
        if (!isFinite(geometry)) {
            input.cannot("Cannot move the objects so far: a coordinate would pass the largest number.");
            return RTREJ;
        }
        moved.emplace_back(entity, std::move(geometry));
    }
    // Only reached when every moved copy was finite.
    for (auto& [entity, geometry] : moved) entity->geometry = std::move(geometry);
    return RTNORM;
}

// ---------------------------------------------------------------------------------------------------------
// SAVEAS

// From EXPERT 2 on the user has agreed beforehand to every file a save replaces.
bool replacesUnasked() {
    resbuf expert{};
    // If the variable cannot be read, the user is asked as usual.
    return host().variables().get("EXPERT", expert) == RTNORM && expert.resval.rint >= 2;
}

int saveAs(CommandInput& input) {
    Document& doc = currentDocument();
    input.inform("Current file format: DXF R2000 (AC1015)\n");
    // The answer is only checked; both accepted formats save the same way below.
    const std::optional<std::string> format =
        input.ask("Enter file format [2000/DXF] <2000>: ", [](const std::string& f) {
            return f.empty() || f == "2000" || sameName(f, "DXF")
                       ? ""
                       : "Invalid file format: " + printable(f, kQuotedLength) + ".";
        });
    if (!format) return input.stopped();
    std::error_code ec;
    // An unnamed drawing defaults to its title in the working directory.
    const fs::path own = doc.isNamed() ? fs::path(doc.fileName()) : fs::current_path(ec) / doc.docTitle();
    const std::optional<std::string> answer = input.ask(
        "Save drawing as <" + own.string() + ">: ", [](const std::string&) { return std::string(); }, true);
    if (!answer) return input.stopped();
    // Enter takes the default path; a typed path is trimmed.
    fs::path path = answer->empty() ? own : fs::path(trim(*answer));
    // "plan" becomes "plan.dwg"; a path that already has an extension keeps it.
    if (!path.has_extension()) path += ".dwg";
    // Made absolute and normalised so the existence and sameness tests below see one spelling of
    // the path.
    path = fs::absolute(path, ec).lexically_normal();
    // Replacing another file is the user's to agree to; saving the drawing over its own file is not. When
    // the user agreed beforehand nothing is asked, and the answer a module gives along, as it must where the
    // question comes, is taken unshown whether or not it would have come: the module's save reads the same
    // either way.
    const bool replacing = fs::exists(path, ec) && !(doc.isNamed() && fs::equivalent(path, own, ec));
    // Starts as yes, so a save that replaces nothing goes ahead without a question.
    std::optional<bool> replace = true;
    if (replacesUnasked()) {
        const auto answers = [](const std::string& a) { return yesOrNo(a).has_value(); };
        // Only a pending answer that yesOrNo recognises is taken; without one the default yes
        // stands.
        if (const std::optional<std::string> given = input.unasked(answers)) replace = yesOrNo(*given);
    } else if (replacing) {
        replace = askYesNo(
            input, "A drawing with this name already exists.\nDo you want to replace it? <N> ", false);
    }
    // A missing answer in either branch stops the command.
    if (!replace) return input.stopped();
    // A No given while nothing is replaced has no effect; only a refused replacement cancels.
    if (replacing && !*replace) {
        input.inform("*Cancel*\n");
        return RTCAN;
    }
    std::string error;
    if (!host().documents().saveAs(&doc, path.string(), error)) {
        // A save that fails stops a script like any line that cannot be carried out.
        input.cannot("Cannot save " + printable(path.string()) + ": " + error);
        return RTERROR;
    }
    return RTNORM;
}

// ---------------------------------------------------------------------------------------------------------
// -STYLE

int style(CommandInput& input) {
    Drawing& drawing = currentDrawing();
    const std::optional<std::string> name =
        input.ask("Enter name of text style <" + drawing.currentStyle() + ">: ",
                  [](const std::string& n) { return n.empty() ? std::string() : checkName(n); });
    if (!name) return input.stopped();
    // Enter edits the current style, which is dereferenced unchecked. All changes go into this
    // copy, so stopping part way leaves the drawing's style untouched.
    TextStyle values = name->empty()              ? *drawing.findStyle(drawing.currentStyle())
                       : drawing.findStyle(*name) ? *drawing.findStyle(*name)
                                                  : TextStyle(*name);
    const std::optional<std::string> font =
        input.ask("Specify full font name or font filename (TTF or SHX) <" + values.font + ">: ",
                  [](const std::string&) { return std::string(); });
    if (!font) return input.stopped();
    // The font text is taken as given, with no check.
    if (!font->empty()) values.font = *font;

    // The numbers, each with its default and what it must be.
    struct Number {
        std::string prompt;
        // Points into values, so each answer is written straight into the working copy.
        double* value;
        std::function<bool(double)> valid;
        std::string requirement;
    };
    // Height may be 0, the width factor must be above 0, and the obliquing angle must be within
    // ±85 degrees.
    const Number numbers[] = {
        {"Specify height of text", &values.height, [](double v) { return v >= 0; },
         "Requires a height of 0 or more."},
        {"Specify width factor", &values.widthFactor, [](double v) { return v > 0; },
         "Requires a width factor above 0."},
        {"Specify obliquing angle", &values.obliquing, [](double v) { return std::fabs(v) <= 85; },
         "Requires an angle from -85 to 85 degrees."},
    };
    for (const Number& n : numbers) {
        const std::optional<std::string> answer =
            input.ask(n.prompt + " <" + number(*n.value) + ">: ", [&](const std::string& a) {
                if (a.empty()) return std::string();
                const std::optional<double> v = parseReal(a);
                return v && n.valid(*v) ? std::string() : n.requirement;
            });
        if (!answer) return input.stopped();
        // Parsed again; the check has already accepted this text as a valid number.
        if (!answer->empty()) *n.value = *parseReal(*answer);
    }
    const std::optional<bool> backwards =
        askYesNo(input, "Display text backwards? [Yes/No] <No>: ", values.backwards);
    if (!backwards) return input.stopped();
    values.backwards = *backwards;
    const std::optional<bool> upsideDown =
        askYesNo(input, "Display text upside-down? [Yes/No] <No>: ", values.upsideDown);
    if (!upsideDown) return input.stopped();
    values.upsideDown = *upsideDown;

    // A new style is added only now, after every answer has come.
    TextStyle* target = drawing.findStyle(values.name);
    if (target == nullptr) target = &drawing.addStyle(TextStyle(values.name));
    // The handle is carried over so that copying the values keeps the target's identity.
    values.handle = target->handle;
    *target = values;
    drawing.setCurrentStyle(values.name);
    input.inform("\"" + values.name + "\" is now the current text style.\n");
    return RTNORM;
}

// ---------------------------------------------------------------------------------------------------------
// INSERT

// A block named by the answer: one of the drawing's, or a drawing file found by the host's search, which
// becomes the block of its name with its layers, text styles and blocks.
class BlockSource {
public:
    // Holds the drawing by reference. check runs as ask's validator, possibly once for each answer
    // tried, and block is called once after an answer is accepted.
    explicit BlockSource(Drawing& drawing) : m_drawing(drawing) {}

    // Finds the block or reads its file; says why not.
    std::string check(const std::string& answer) {
        // Both results are reset, so a refused answer after an accepted one leaves nothing stale
        // behind.
        m_file.reset();
        m_existing.reset();
        if (answer.empty()) return "Requires a block name or a drawing file.";
        const fs::path given(answer);
        // "parts/bolt" or "bolt.dwg" names a file directly. A plain "bolt" is first looked up as a
        // block of the drawing.
        const bool namesFile = given.has_parent_path() || given.has_extension();
        if (!namesFile) {
            m_existing = m_drawing.findBlock(answer);
            // Index 0 is model space.
            if (m_existing == std::size_t{0}) return "Model space is not a block to insert.";
            if (m_existing) return {};
        }
        const std::vector<std::string> candidates =
            namesFile ? std::vector<std::string>{answer}
                      : std::vector<std::string>{answer + ".dwg", answer + ".dxf"};
        std::optional<fs::path> found;
        for (const std::string& candidate : candidates) {
            if ((found = host().findFile(candidate))) break;
        }
        if (!found) {
            return namesFile ? "Cannot find the drawing \"" + printable(answer, kQuotedPathLength) + "\"."
                             : "No block " + inQuotes(answer) +
                                   " in the drawing and no drawing file of that name found.";
        }
        // Read with the DXF reader whatever the file's extension.
        dxf::ReadResult read = dxf::readFile(found->string());
        if (!read.drawing) return "Cannot insert " + found->string() + ": " + read.error;
        // The block takes the file's stem: "parts/bolt.dwg" becomes "bolt".
        m_name = given.stem().string();
        if (refersToItself(*read.drawing, m_name)) {
            return "Cannot insert " + found->string() + ": it holds a block named " + m_name + " itself.";
        }
        // Kept until block() merges it into the drawing.
        m_file = std::move(read.drawing);
        return {};
    }

    // The block to insert: the one found, or the file's drawing made a block of the drawing.
    std::size_t block() {
        if (m_existing) return *m_existing;
        Drawing& file = *m_file;
        // Only missing layers and styles are added; same-named ones keep the drawing's
        // definitions.
        for (const Layer& layer : file.layers()) {
            if (m_drawing.findLayer(layer.name) == nullptr) m_drawing.addLayer(layer);
        }
        for (const TextStyle& style : file.styles()) {
            if (m_drawing.findStyle(style.name) == nullptr) m_drawing.addStyle(style);
        }
        // The file's own blocks come along, unless the drawing has blocks of their names already.
        for (std::size_t i = 1; i < file.blocks().size(); ++i) {
            const Block& nested = file.blocks()[i];
            if (m_drawing.findBlock(nested.name) || sameName(nested.name, m_name)) continue;
            const std::size_t added = m_drawing.addBlock(nested.name, nested.base);
            m_drawing.redefineBlock(added, nested.base, nested.entities);
        }
        std::vector<Entity> entities;
        for (const Entity& entity : file.modelSpace().entities) {
            // Erased entities of the file are dropped.
            if (!entity.erased) entities.push_back(entity);
        }
        // A path answer can reach an existing block of the same name, and that block is redefined
        // with the file's contents.
        std::optional<std::size_t> target = m_drawing.findBlock(m_name);
        if (!target) target = m_drawing.addBlock(m_name, file.insertionBase);
        m_drawing.redefineBlock(*target, file.insertionBase, std::move(entities));
        return *target;
    }

private:
    // Whether a drawing, made a block of the given name, would insert that block within itself.
    static bool refersToItself(const Drawing& file, const std::string& name) {
        // A depth-first walk from the file's model space along its inserts. seen stops cycles, and
        // inserts of blocks missing from the file are not followed.
        std::vector<bool> seen(file.blocks().size(), false);
        std::vector<std::size_t> next{0};
        while (!next.empty()) {
            const std::size_t block = next.back();
            next.pop_back();
            if (seen[block]) continue;
            seen[block] = true;
            for (const Entity& entity : file.blocks()[block].entities) {
                const auto* insert = std::get_if<Insert>(&entity.geometry);
                if (insert == nullptr) continue;
                if (sameName(insert->block, name)) return true;
                if (const std::optional<std::size_t> inner = file.findBlock(insert->block))
                    next.push_back(*inner);
            }
        }
        return false;
    }

    // The drawing blocks are taken from and added to.
    Drawing& m_drawing;
    // Set when the answer named one of the drawing's blocks.
    std::optional<std::size_t> m_existing;
    // The drawing read from a file, set only when m_existing is not.
    std::optional<Drawing> m_file;
    // The stem used as the block's name when a file is inserted.
    std::string m_name;
};

std::string checkScale(const std::string& text) {
    // Enter is accepted for the default. Negative scales pass; only 0 is refused.
    if (text.empty()) return {};
    const std::optional<double> value = parseReal(text);
    if (!value) return "Requires a number: " + printable(text, kQuotedLength);
    return *value == 0 ? "Requires a nonzero value." : "";
}

int insert(CommandInput& input) {
    Drawing& drawing = currentDrawing();
    BlockSource source(drawing);
    const std::optional<std::string> name =
        input.ask("Enter block name: ", [&](const std::string& n) { return source.check(n); });
    if (!name) return input.stopped();
    // Runs before any other question, so an INSERT stopped later still leaves the file's layers,
    // styles and block in the drawing.
    const std::size_t blockIndex = source.block();

    Insert insert;
    insert.block = drawing.blocks()[blockIndex].name;
    double point[3];
    if (const int status = input.point("Specify insertion point: ", point); status != RTNORM) return status;
    insert.position = AcGePoint3d(point[0], point[1], point[2]);
    const std::optional<std::string> x = input.ask("Enter X scale factor <1>: ", checkScale);
    if (!x) return input.stopped();
    // Parsed again; checkScale has already accepted the text.
    insert.xScale = x->empty() ? 1 : *parseReal(*x);
    const std::optional<std::string> y = input.ask("Enter Y scale factor <use X scale factor>: ", checkScale);
    if (!y) return input.stopped();
    insert.yScale = y->empty() ? insert.xScale : *parseReal(*y);
    // Z always follows the X scale; it is never asked.
    insert.zScale = insert.xScale;
    const std::optional<std::string> rotation =
        input.ask("Specify rotation angle <0>: ", [](const std::string& r) {
            return r.empty() || parseReal(r) ? ""
                                             : "Requires an angle in degrees: " + printable(r, kQuotedLength);
        });
    if (!rotation) return input.stopped();
    // 90 becomes π/2.
    insert.rotation = rotation->empty() ? 0 : *parseReal(*rotation) * kDegree;

    // One answer for each attribute definition, in the order the block defines them; constant ones show
    // as they are and preset ones take their default unasked.
    const Block& block = drawing.blocks()[blockIndex];
    std::vector<AttributeDefinition> definitions;
    for (const Entity& entity : block.entities) {
        // Erased definitions and definitions with flag bit 2 set get no attribute.
        if (const auto* d = std::get_if<AttributeDefinition>(&entity.geometry);
            d && !entity.erased && (d->flags & 2) == 0) {
            definitions.push_back(*d);
        }
    }
    for (const AttributeDefinition& d : definitions) {
        Attribute attribute;
        attribute.tag = d.tag;
        attribute.value = d.defaultValue;
        // Definitions with flag bit 8 clear are asked for; the others keep their default.
        if ((d.flags & 8) == 0) {
            // The tag stands in for an empty prompt, and a default is shown only when there is
            // one.
            const std::string prompt = (d.prompt.empty() ? d.tag : d.prompt) +
                                       (d.defaultValue.empty() ? "" : " <" + d.defaultValue + ">") + ": ";
            const std::optional<std::string> value = input.text(prompt, true);
            if (!value) return input.stopped();
            // Enter keeps the definition's default.
            if (!value->empty()) attribute.value = *value;
        }
        // Placed through the insert's transform relative to the block's base.
        attribute.position = insertTransform(insert, block.base, d.position);
        // The height follows the absolute Y scale, so a mirrored insert keeps a positive height.
        attribute.height = d.height * std::fabs(insert.yScale);
        attribute.rotation = d.rotation + insert.rotation;
        attribute.flags = d.flags;
        attribute.style = d.style;
        insert.attributes.push_back(std::move(attribute));
    }
    // Tested before anything is appended, so an overflow adds nothing.
    if (!isFinite(insert)) {
        input.cannot("Cannot insert " + printable(insert.block) +
                     " at that place and scale: a coordinate would pass the largest number.");
        return RTREJ;
    }
    Entity entity;
    entity.geometry = std::move(insert);
    entity.layer = drawing.currentLayer();
    // Appended to model space on the current layer.
    drawing.append(0, std::move(entity));
    return RTNORM;
}

// ---------------------------------------------------------------------------------------------------------
// LIST: the drawing as lines that scripts and tests can read.

std::string entityLine(const Entity& entity) {
    // Type, quoted layer, and the colour only when it is not by layer.
    std::string line = std::string(typeName(entity.geometry)) + " " + quote(entity.layer);
    if (entity.colour != kColourByLayer) line += " colour " + std::to_string(entity.colour);
    // Degrees as the drawing file holds them.
    const auto angle = [](double radians) { return number(radians * (180 / std::numbers::pi)); };
    std::visit(
        [&](const auto& g) {
            using T = std::decay_t<decltype(g)>;
            if constexpr (std::is_same_v<T, Line>) {
                line += " " + pointText(g.start) + " " + pointText(g.end);
            } else if constexpr (std::is_same_v<T, Arc>) {
                line += " " + pointText(g.centre) + " radius " + number(g.radius) + " from " +
                        angle(g.startAngle) + " to " + angle(g.endAngle);
            } else if constexpr (std::is_same_v<T, Circle>) {
                line += " " + pointText(g.centre) + " radius " + number(g.radius);
            } else if constexpr (std::is_same_v<T, Face>) {
                for (const AcGePoint3d& corner : g.corners) line += " " + pointText(corner);
            } else if constexpr (std::is_same_v<T, Text>) {
                line += " " + pointText(g.position) + " height " + number(g.height) + " rotation " +
                        angle(g.rotation) + " " + quote(g.text);
            } else if constexpr (std::is_same_v<T, MText>) {
                line += " " + pointText(g.location) + " height " + number(g.height) + " rotation " +
                        angle(g.rotation) + " " + quote(g.contents);
            } else if constexpr (std::is_same_v<T, AttributeDefinition>) {
                line += " " + pointText(g.position) + " tag " + quote(g.tag) + " prompt " + quote(g.prompt) +
                        " default " + quote(g.defaultValue);
            } else if constexpr (std::is_same_v<T, Insert>) {
                line += " " + quote(g.block) + " " + pointText(g.position) + " scale " + number(g.xScale) +
                        "," + number(g.yScale) + "," + number(g.zScale) + " rotation " + angle(g.rotation);
                // Tags are printed unquoted and values quoted.
                for (const Attribute& a : g.attributes) line += " " + printable(a.tag) + "=" + quote(a.value);
            }
        },
        entity.geometry);
    return line;
}

// Prints through the host console rather than through the input. Layers come first, then model
// space entities that are not erased, then the view.
int list(CommandInput&) {
    const Drawing& drawing = currentDrawing();
    Console& console = host().console();
    for (const Layer& layer : drawing.layers()) {
        console.print("LAYER " + quote(layer.name) + " colour " + std::to_string(layer.colour) +
                      (layer.on ? " on" : " off") + (layer.frozen ? " frozen" : " thawed") +
                      (layer.locked ? " locked" : " unlocked") +
                      (sameName(layer.name, drawing.currentLayer()) ? " current" : "") + "\n");
    }
    for (const Entity& entity : drawing.modelSpace().entities) {
        if (!entity.erased) console.print(entityLine(entity) + "\n");
    }
    console.print("VIEW centre " + number(drawing.view.centre.x) + "," + number(drawing.view.centre.y) +
                  " height " + number(drawing.view.height) + "\n");
    return RTNORM;
}

}  // namespace

// Alias names map to the same function, so LAYER and -LAYER behave alike.
void registerDrawingCommands(HostCommands& commands) {
    // The names a real host knows these commands by; the dialog forms of INSERT, LAYER and STYLE take the
    // command-line answers here, there being no dialogs.
    const std::pair<std::vector<std::string>, HostCommandFn> table[] = {
        {{"3DFACE"}, face},
        {{"LAYER", "-LAYER"}, layer},
        {{"ZOOM"}, zoom},
        {{"MOVE"}, move},
        {{"SAVEAS"}, saveAs},
        {{"STYLE", "-STYLE"}, style},
        {{"INSERT", "-INSERT"}, insert},
        {{"LIST"}, list},
    };
    for (const auto& [names, fn] : table) {
        for (const std::string& name : names) commands.add(name, fn);
    }
}

}  // namespace cadhost
