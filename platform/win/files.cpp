#include "cadwin/files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <random>

namespace cadwin {

namespace {

namespace fs = std::filesystem;

// A file-size limit (a shell's `ulimit -f`, a batch system's) is a disk that is full for this file: the write
// that would pass it fails with EFBIG, and the writer reports it as any failed write. The system also sends
// the writing thread SIGXFSZ, whose default ends the whole program in the middle of the write, with every
// drawing not yet saved and the new file left half written beside the target. So while the helper writes it
// holds the signal back in the calling thread alone, and before it lets the signal through again it takes
// the one that its own writes raised: the failure that signal stands for has been reported already. Holding
// it back, rather than ignoring it, leaves the process's handling of the signal as it was, for every other
// thread and for the programs it starts (an ignored signal stays ignored across exec). A caller that holds
// the signal back itself keeps it held, with whatever is pending, for its own reasons.
class FileSizeSignalHeld {
public:
    FileSizeSignalHeld() {
        sigemptyset(&m_signal);
        sigaddset(&m_signal, SIGXFSZ);
        sigset_t earlier;
        ::pthread_sigmask(SIG_BLOCK, &m_signal, &earlier);
        m_heldBefore = sigismember(&earlier, SIGXFSZ) == 1;
    }
    ~FileSizeSignalHeld() {
        if (m_heldBefore) return;
        const int error = errno;
        const timespec now{};
        int taken = 0;
        do {
            errno = 0;
            taken = ::sigtimedwait(&m_signal, nullptr, &now);
        } while (taken == SIGXFSZ || (taken < 0 && errno == EINTR));
        ::pthread_sigmask(SIG_UNBLOCK, &m_signal, nullptr);
        errno = error;
    }
    FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
    FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

private:
    sigset_t m_signal;
    bool m_heldBefore = false;
};

// The file a target stands for, once every symbolic link on the way has been followed.
struct Destination {
    std::string path;
    bool exists = false;
    struct stat status {};
};

// As many links as the system itself follows before it calls a chain of them a loop.
constexpr int kMostLinks = 40;

// Follows the links at `target`, each link's text read relative to the link's own folder. The last name
// need not exist: a link that names no file yet names the file to be made.
bool follow(const std::string& target, Destination& destination) {
    std::string path = target;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat status {};
        // A name that cannot be looked at is made new; making it says why it cannot be.
        if (::lstat(path.c_str(), &status) != 0) {
            destination = {path, false, {}};
            return true;
        }
        if (!S_ISLNK(status.st_mode)) {
            destination = {path, true, status};
            return true;
        }
        std::error_code ec;
        const fs::path named = fs::read_symlink(path, ec);
        if (ec) {
            errno = ec.value();
            return false;
        }
        path = (fs::path(path).parent_path() / named).string();
    }
    errno = ELOOP;
    return false;
}

constexpr char kUniqueLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kUniqueLength = 6;

// The start of the new file's name: hidden, recognisably the target's, and cut so that the whole name stays
// within the longest name the folder takes (a target whose own name is as long as a name can be still gets a
// new file that can be made).
std::string stemBeside(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = path.substr(folder.size());
    const long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t limit = longest > 0 ? static_cast<std::size_t>(longest) : 255;
    const std::size_t added = 2 + kUniqueLength;  // the two dots
    if (name.size() + added > limit) name.resize(limit > added ? limit - added : 0);
    return folder + "." + name + ".";
}

// Makes the new file under a name that no file has: created exclusively, so that no existing file, the
// user's own or another writer's, is ever opened in its place.
int createUnique(const std::string& stem, mode_t mode, std::string& made) {
    std::mt19937_64 draw(std::random_device{}());
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kUniqueLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = stem;
        for (std::size_t i = 0; i < kUniqueLength; ++i) made += kUniqueLetters[letter(draw)];
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The earlier file's owner, where the system lets the writer give it (it rarely lets a user give a file
// away: the file then stays the writer's), and its permission bits, set after the owner, whose change can
// clear some of them.
bool keepPermissions(int fd, const struct stat& earlier) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    if (made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid) {
        if (::fchown(fd, earlier.st_uid, earlier.st_gid) != 0) errno = 0;
    }
    return ::fchmod(fd, earlier.st_mode & 07777) == 0;
}

// Fills an open file: the earlier file's content first when there is one to keep, then what the writer
// writes; flushed (to the disk too, when `sync`) and closed. `error` is the errno of the step that failed.
bool fill(std::FILE* file, const std::string* earlier, const FileWriter& write, bool sync, int& error) {
    bool ok = true;
    if (earlier != nullptr) {
        std::FILE* from = std::fopen(earlier->c_str(), "rb");
        ok = from != nullptr && CopyStream(from, file);
        if (from != nullptr) std::fclose(from);
    }
    if (ok) {
        errno = 0;  // a writer that fails by its own judgement has no errno of its own to leave
        ok = write(file) && std::fflush(file) == 0 && (!sync || ::fsync(::fileno(file)) == 0);
    }
    if (!ok) error = errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    return ok;
}

// A device or a pipe is no file that a new one could stand in for: it takes the text as it comes, as it
// does from any writer that opens it.
Replacement writeInPlace(const std::string& path, bool appending, const FileWriter& write) {
    Replacement result;
    std::FILE* file = std::fopen(path.c_str(), appending ? "ab" : "wb");
    if (file == nullptr) {
        result.error = errno;
        return result;
    }
    result.opened = true;
    result.written = fill(file, nullptr, write, false, result.error);
    return result;
}

Replacement replace(const std::string& target, bool appending, const FileWriter& write) {
    const FileSizeSignalHeld held;
    Replacement result;
    Destination destination;
    if (target.empty()) {
        result.error = ENOENT;
        return result;
    }
    if (!follow(target, destination)) {
        result.error = errno;
        return result;
    }
    if (destination.exists && S_ISDIR(destination.status.st_mode)) {
        result.error = EISDIR;
        return result;
    }
    if (destination.exists && !S_ISREG(destination.status.st_mode))
        return writeInPlace(destination.path, appending, write);
    // A file the user may not write (its permission bits, a file system mounted read-only) is one the writer
    // cannot open, although the folder, being the user's, would let a new file be renamed over it. Judged
    // by the effective ids, as opening the file would be: the superuser may write any file.
    if (destination.exists && ::faccessat(AT_FDCWD, destination.path.c_str(), W_OK, AT_EACCESS) != 0) {
        result.error = errno;
        return result;
    }

    // A file that replaces another starts private and gets the earlier file's permission bits before a byte
    // is written; a new file gets the bits any new file gets.
    std::string made;
    const int fd = createUnique(stemBeside(destination.path), destination.exists ? 0600 : 0666, made);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    std::FILE* file = nullptr;
    if ((destination.exists && !keepPermissions(fd, destination.status)) ||
        (file = ::fdopen(fd, "wb")) == nullptr) {
        result.error = errno;
        ::close(fd);
        ::unlink(made.c_str());
        return result;
    }
    result.opened = true;
    const bool keepEarlier = appending && destination.exists;
    bool ok = fill(file, keepEarlier ? &destination.path : nullptr, write, true, result.error);
    if (ok && std::rename(made.c_str(), destination.path.c_str()) != 0) {
        ok = false;
        result.error = errno;
    }
    if (!ok) ::unlink(made.c_str());
    result.written = ok;
    return result;
}

FileWriter writing(std::string_view bytes) {
    return
        [bytes](std::FILE* file) { return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(); };
}

}  // namespace

bool CopyStream(std::FILE* from, std::FILE* to) {
    char buffer[8192];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, from)) > 0)
        if (std::fwrite(buffer, 1, got, to) != got) return false;
    return std::ferror(from) == 0;
}

Replacement ReplaceFile(const std::string& target, const FileWriter& write) {
    return replace(target, false, write);
}

Replacement ReplaceFile(const std::string& target, std::string_view bytes) {
    return replace(target, false, writing(bytes));
}

Replacement AppendToFile(const std::string& target, std::string_view bytes) {
    return replace(target, true, writing(bytes));
}

}  // namespace cadwin
