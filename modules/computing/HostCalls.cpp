/*
 * Fills the module's host edge with lambdas that call the host's ADS functions, converting between
 * the edge's standard types and result buffers. Command arguments become a linked resbuf chain
 * held in a vector for the length of one acedCmd call.
 */
#include "HostCalls.h"

#include <vector>

#include "HostEdge.h"
#include "cad/ads.h"

namespace vo6 {

namespace {

// A host command's answers as result buffers on the stack; the texts stay the arguments' own.
struct ArgumentBuffers {
    // Each buffer is linked from the one before it as it is filled. The last buffer keeps the
    // vector's value-initialised null rbnext, which ends the chain. The vector never grows after
    // construction, so the links stay valid.
    explicit ArgumentBuffers(const CommandArgs& args) : buffers(args.size()) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            resbuf& rb = buffers[i];
            if (const auto* text = std::get_if<std::string>(&args[i])) {
                rb.restype = RTSTR;
                // The string is borrowed, not copied, so args must outlive the buffers.
                rb.resval.rstring = const_cast<char*>(text->c_str());
            } else if (const auto* point = std::get_if<Point3>(&args[i])) {
                rb.restype = RT3DPOINT;
                rb.resval.rpoint[0] = point->x;
                rb.resval.rpoint[1] = point->y;
                rb.resval.rpoint[2] = point->z;
            } else if (const auto* integer = std::get_if<std::int16_t>(&args[i])) {
                rb.restype = RTSHORT;
                rb.resval.rint = *integer;
            } else {
                rb.restype = RTREAL;
                rb.resval.rreal = std::get<double>(args[i]);
            }
            if (i > 0) buffers[i - 1].rbnext = &rb;
        }
    }
    const resbuf* list() const { return buffers.empty() ? nullptr : buffers.data(); }
    std::vector<resbuf> buffers;
};

// Room for any path the host finds; a path that does not fit would be no answer.
constexpr int kPathRoom = 4096;

}  // namespace

void InstallHostCalls() {
    HostEdge& edge = hostEdge();
    edge.alert = [](const std::string& text) { acedAlert(text.c_str()); };
    edge.print = [](const std::string& text) { acutPrintf("%s", text.c_str()); };
    // The temporary ArgumentBuffers lives until the end of the full expression, so its chain is
    // valid for the whole acedCmd call.
    edge.command = [](const CommandArgs& args) { return acedCmd(ArgumentBuffers(args).list()) == RTNORM; };
    edge.findFile = [](const std::string& name) -> std::optional<std::string> {
        std::vector<char> found(kPathRoom);
        // An answer other than RTNORM counts as not found, and so does an empty path.
        if (acedFindFile(name.c_str(), found.data(), kPathRoom) != RTNORM || found[0] == '\0')
            return std::nullopt;
        return std::string(found.data());
    };
    edge.getFile = [](const FileRequest& request) -> std::optional<std::string> {
        resbuf* answer = acutNewRb(RTSTR);
        std::optional<std::string> chosen;
        if (acedGetFileD(request.title.c_str(), request.defaultPath.c_str(), request.extension.c_str(),
                         request.flags, answer) == RTNORM &&
            answer->restype == RTSTR)
            chosen = answer->resval.rstring != nullptr ? answer->resval.rstring : "";
        acutRelRb(answer);
        return chosen;
    };
    edge.getVarText = [](const std::string& name) {
        resbuf value{};
        std::string text;
        if (acedGetVar(name.c_str(), &value) == RTNORM && value.restype == RTSTR) {
            if (value.resval.rstring != nullptr) text = value.resval.rstring;
            // The host's string is copied first and then released with free.
            std::free(value.resval.rstring);
        }
        return text;
    };
}

}  // namespace vo6
