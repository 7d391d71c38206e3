// Files replaced whole or not at all. The new content goes to a new file of its own in the target's folder,
// made under a name no other file has, flushed to the disk and only then renamed over the target: a failure
// at any step leaves the earlier file as it was and nothing else behind. Replacing keeps what the user made
// of the file: a symbolic link at the target is followed and the file it names is replaced (the link stays
// a link), an existing file keeps its permission bits (and its owner, where that can be given), and a file
// the user may not write is not replaced at all. A file-size limit is a write that fails, as a full disk
// is: the program that meets it goes on.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace cadwin {

// How a replacement went. `opened` is false when the new file could not even be begun (a missing folder, a
// folder where the file should be, links that go round in a circle, a file the user may not write): that is
// a failed open to the writers that tell the two apart. `error` is the errno of the step that failed.
struct Replacement {
    bool opened = false;
    bool written = false;
    int error = 0;
    explicit operator bool() const { return written; }
};

// Writes the new file: the stream is open for writing at the file's start; true when everything was written.
using FileWriter = std::function<bool(std::FILE*)>;

// Replaces the file at `target` with what `write` writes. A target that is neither a file nor a folder (a
// device, a pipe) cannot be replaced: it is written directly, as opening it for writing would.
Replacement ReplaceFile(const std::string& target, const FileWriter& write);
Replacement ReplaceFile(const std::string& target, std::string_view bytes);

// Appends the bytes by replacing the file with its earlier content followed by the bytes, so that the file
// is either the whole of both or as it was; a file not there yet is made with the bytes alone.
Replacement AppendToFile(const std::string& target, std::string_view bytes);

// Writes the rest of `from` to `to`; false when either fails.
bool CopyStream(std::FILE* from, std::FILE* to);

}  // namespace cadwin
