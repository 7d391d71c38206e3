// The editor's functions that work on drawings and files: the file dialog, points and angles, reals as text,
// selection sets.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "cad/db.h"
#include "cadhost/database.h"
#include "cadhost/host.h"

using cadhost::host;

namespace {

// Returns a malloc'd copy that includes the terminating zero, so whoever receives it releases it
// with free.
char* copyText(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// A name typed without an extension gets the dialog's.
std::string withExtension(std::string path, const char* ext) {
    // Nothing is added for a missing or empty extension or for an empty path: "plan" with "dwg"
    // becomes "plan.dwg", while "plan.old" stays as typed.
    if (ext == nullptr || *ext == '\0' || path.empty()) return path;
    if (cadhost::fs::path(path).has_extension()) return path;
    return path + "." + ext;
}

}  // namespace

// Prompts until an acceptable path is given or the user cancels; on success result holds an RTSTR
// from copyText, which the caller frees.
int acedGetFileD(const char* title, const char* defaultPath, const char* ext, int flags, resbuf* result) {
    if (result == nullptr) return RTERROR;
    // Pending initget flags and keywords are consumed and dropped here, so they do not carry over
    // to a later input request.
    host().takeInitGet();
    cadhost::Console& console = host().console();
    const std::string fallback = withExtension(defaultPath ? defaultPath : "", ext);
    std::string prompt = title ? title : "";
    // With title "Open", default "plan" and extension "dwg", the prompt reads "Open <plan.dwg>: ".
    if (!fallback.empty()) prompt += " <" + fallback + ">";
    prompt += ": ";
    while (true) {
        const cadhost::Reply reply = console.readLine(prompt);
        // Any reply that is not text, such as a cancel or the end of input, ends the dialog with
        // RTCAN.
        if (!reply.isText()) return RTCAN;
        std::string path = cadhost::trim(reply.text);
        // An empty answer takes the default, which already carries the extension.
        if (path.empty())
            path = fallback;
        else
            path = withExtension(path, ext);
        std::string problem;
        std::error_code ec;
        if (path.find('\0') != std::string::npos)
            problem = cadhost::kNulOnInput;
        else if (path.empty())
            problem = "A file name is required.";
        else if ((flags & 1) == 0 && !cadhost::fs::is_regular_file(path, ec))
            problem = "No such file: " + cadhost::printable(path, cadhost::kQuotedPathLength);
        if (problem.empty()) {
            result->restype = RTSTR;
            result->resval.rstring = copyText(path);
            return RTNORM;
        }
        // The problem is shown and the prompt repeats; if reject returns false, the call ends as
        // cancelled.
        if (!console.reject(problem)) return RTCAN;
    }
}

// Both coordinates are computed before any is written, so result may be the same array as point; Z
// is kept, since the move is in the XY plane.
void acutPolar(const ads_point point, ads_real angle, ads_real distance, ads_point result) {
    const double x = point[X] + distance * std::cos(angle);
    const double y = point[Y] + distance * std::sin(angle);
    const double z = point[Z];
    result[X] = x;
    result[Y] = y;
    result[Z] = z;
}

ads_real acutAngle(const ads_point from, const ads_point to) {
    const double angle = std::atan2(to[Y] - from[Y], to[X] - from[X]);
    // The result is in [0, 2π): from (0,0) to (0,-1), atan2 gives -π/2, which becomes 3π/2.
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Solves a + t·d1 = b + u·d2 for the infinite lines through each pair of points, in 3D.
int acdbInters(const ads_point from1, const ads_point to1, const ads_point from2, const ads_point to2,
               int teston, ads_point result) {
    const AcGePoint3d a(from1[X], from1[Y], from1[Z]), b(from2[X], from2[Y], from2[Z]);
    const AcGeVector3d d1 = AcGePoint3d(to1[X], to1[Y], to1[Z]) - a;
    const AcGeVector3d d2 = AcGePoint3d(to2[X], to2[Y], to2[Z]) - b;
    const AcGeVector3d r = b - a;
    const AcGeVector3d n = d1.crossProduct(d2);
    const double nn = n.dotProduct(n);
    const double scale = d1.length() * d2.length();
    // sqrt(nn) equals |d1||d2| times the sine of the angle between the lines, so lines within
    // 1e-12 of parallel are rejected; a zero-length direction makes scale zero.
    if (scale == 0 || std::sqrt(nn) <= 1e-12 * scale) return RTNONE;  // parallel, or no line at all
    // Lines that do not share a plane do not meet.
    if (std::fabs(r.dotProduct(n)) > 1e-10 * std::sqrt(nn) * std::max(1.0, r.length())) return RTNONE;
    // For (0,0,0)-(2,0,0) and (1,-1,0)-(1,1,0): d1=(2,0,0), d2=(0,2,0), n=(0,0,4), nn=16 and
    // r=(1,-1,0); r×d2=(0,0,2) gives t=8/16=0.5, u is likewise 0.5, and the point is (1,0,0).
    const double t = r.crossProduct(d2).dotProduct(n) / nn;
    const double u = r.crossProduct(d1).dotProduct(n) / nn;
    constexpr double kOn = 1e-10;
    // With teston nonzero, both parameters must lie in [0, 1] give or take kOn, so the point must
    // lie on both segments and not only on their extensions.
    if (teston != 0 && (t < -kOn || t > 1 + kOn || u < -kOn || u > 1 + kOn)) return RTNONE;
    const AcGePoint3d point = a + d1 * t;
    result[X] = point.x;
    result[Y] = point.y;
    result[Z] = point.z;
    return RTNORM;
}

// str needs room for 133 bytes, because up to 132 characters and the terminating zero are written.
int acdbRToS(ads_real value, int unit, int prec, char* str) {
    if (str == nullptr || !std::isfinite(value)) return RTERROR;
    // A negative precision means 4 decimals; a precision above 16 is refused.
    if (prec < 0) prec = 4;
    if (prec > 16) return RTERROR;
    // 400 bytes hold the longest %f output at precision 16: a sign, a 309-digit integer part, the
    // point and 16 decimals.
    char buffer[400];
    switch (unit) {
        // Unit 1 writes scientific notation ("%.4E" of 1234.5 gives "1.2345E+03"), units 2 and -1
        // write fixed decimals, and any other unit is an error.
        case 1:
            std::snprintf(buffer, sizeof buffer, "%.*E", prec, value);
            break;
        case -1:
        case 2:
            std::snprintf(buffer, sizeof buffer, "%.*f", prec, value);
            break;
        default:
            return RTERROR;
    }
    // Fixed notation of a huge value can pass the limit: 1e300 at precision 4 runs past 300
    // characters and is refused, leaving str untouched.
    if (std::strlen(buffer) > 132) return RTERROR;
    std::strcpy(str, buffer);
    return RTNORM;
}

// ---------------------------------------------------------------------------------------------------------
// Selection sets: each a list of entity ids, named by a number the host hands out.

int acedSSGet(const char* mode, const void*, const void*, const resbuf* filter, ads_name set) {
    // The name is zeroed first, so after any failure it names no set.
    if (set == nullptr) return RTERROR;
    set[0] = set[1] = 0;
    const std::string wanted = cadhost::toUpper(mode ? mode : "");
    // Only mode "X" is handled, with or without the leading underscore and in any case.
    if (wanted != "X" && wanted != "_X") {
        host().console().print("acedSSGet: this host selects only with \"X\", not \"" +
                               std::string(mode ? mode : "") + "\".\n");
        return RTERROR;
    }
    std::vector<std::string> types, layers;
    // Each filter entry adds a pattern. Several patterns of one code must all match, and an empty
    // list matches everything. An entry of any other code, or one without text, rejects the whole
    // call.
    for (const resbuf* rb = filter; rb != nullptr; rb = rb->rbnext) {
        if ((rb->restype == 0 || rb->restype == RTDXF0) && rb->resval.rstring)
            types.emplace_back(rb->resval.rstring);
        else if (rb->restype == 8 && rb->resval.rstring)
            layers.emplace_back(rb->resval.rstring);
        else {
            host().console().print("acedSSGet: this host filters on entity type (0) and layer (8) only.\n");
            return RTERROR;
        }
    }
    cadhost::Document* doc = host().documents().current();
    if (doc == nullptr) return RTERROR;
    const auto matchesAll = [](const std::vector<std::string>& patterns, const std::string& name) {
        for (const std::string& pattern : patterns) {
            if (!cadhost::matchesPattern(name, pattern)) return false;
        }
        return true;
    };
    std::vector<std::int64_t> selected;
    for (const cadhost::Entity& entity : cadhost::drawingOf(*doc->database()).modelSpace().entities) {
        if (entity.erased) continue;
        if (!matchesAll(types, cadhost::typeName(entity.geometry)) || !matchesAll(layers, entity.layer))
            continue;
        // Each member is stored as the old-style id of the object id for the entity's handle.
        selected.push_back(cadhost::objectIdOf(*doc->database(), entity.handle).asOldId());
    }
    // An empty result is an error and registers no set.
    if (selected.empty()) return RTERROR;
    // Only set[0] carries the number; set[1] stays zero.
    set[0] = host().selections().add(std::move(selected));
    return RTNORM;
}

int acedSSLength(const ads_name set, long* length) {
    // A null name, or a number the host does not know, gives RTERROR, as does a null length.
    const std::vector<std::int64_t>* members = set ? host().selections().find(set[0]) : nullptr;
    if (members == nullptr || length == nullptr) return RTERROR;
    *length = static_cast<long>(members->size());
    return RTNORM;
}

int acedSSName(const ads_name set, long index, ads_name entity) {
    const std::vector<std::int64_t>* members = set ? host().selections().find(set[0]) : nullptr;
    if (members == nullptr || entity == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= members->size()) {
        return RTERROR;
    }
    // The entity name uses the same two-slot form: the id in the first slot and zero in the
    // second.
    entity[0] = (*members)[static_cast<std::size_t>(index)];
    entity[1] = 0;
    return RTNORM;
}

int acedSSFree(const ads_name set) {
    // Freeing a number twice, or one never handed out, gives RTERROR.
    return set && host().selections().remove(set[0]) ? RTNORM : RTERROR;
}
