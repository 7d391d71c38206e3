// Folders for the tests of writers that replace files: a fresh folder of a test's own, a folder's files and
// links as text, and the conditions a writer meets (a file mask, a disk that fills up, a user who is not the
// superuser). Each file is its permission bits in octal and its content ("0640 text"), each link "-> " and
// the path it holds; the keys are paths relative to the folder, and "@" in a link stands for the folder
// itself, so that a test can say what a folder holds before and after as data.
#pragma once

#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace cadwin::test {

namespace fs = std::filesystem;

using Entries = std::map<std::string, std::string>;

inline std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files and links under the root, at any depth.
inline Entries ReadEntries(const fs::path& root) {
    Entries entries;
    const std::string at = root.string();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        if (entry.is_symlink()) {
            std::string held = fs::read_symlink(entry.path()).string();
            if (held.starts_with(at)) held = "@" + held.substr(at.size());
            entries[name] = "-> " + held;
        } else if (entry.is_regular_file()) {
            struct stat status {};
            ::stat(entry.path().c_str(), &status);
            char mode[8];
            std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
            entries[name] = std::string(mode) + " " + ReadWhole(entry.path());
        }
    }
    return entries;
}

// Makes the files and links under the root, with the folders they need.
inline void MakeEntries(const fs::path& root, const Entries& entries) {
    for (const auto& [name, what] : entries) {
        const fs::path path = root / name;
        fs::create_directories(path.parent_path());
        if (what.starts_with("-> ")) {
            std::string held = what.substr(3);
            if (held.starts_with("@")) held = root.string() + held.substr(1);
            fs::create_symlink(held, path);
        } else {
            std::ofstream(path, std::ios::binary) << what.substr(5);
            fs::permissions(path, static_cast<fs::perms>(std::stoi(what.substr(0, 4), nullptr, 8)));
        }
    }
}

// A folder of the test's own, gone with everything in it when the test ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "replace-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
        m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// A size no file may grow past, for as long as it lives, as a shell's `ulimit -f` sets it: whoever runs the
// tests, the superuser too, meets it, and the signal that comes with it ends the program as it would end the
// user's, unless the writer itself keeps it from doing so.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t size) {
        ::getrlimit(RLIMIT_FSIZE, &m_earlier);
        struct rlimit limit = m_earlier;
        limit.rlim_cur = size;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("no file size limit");
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_earlier); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_earlier {};
};

// Everything a pipe gives until the last writer closes it; the pipe is closed then.
inline std::string ReadToEnd(int pipe) {
    std::string bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(pipe, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe);
    return bytes;
}

// Lets a user who was the superuser a moment ago go on reading and searching every folder, and lets the
// programs they start do so too: the build the tests run from may lie where only the superuser may look (a
// checkout in root's home folder), and reading is not what the tests try. Writing stays the user's own.
// Where the system does not allow it, the user reads what any user may.
inline void KeepReadingEverywhere() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    constexpr unsigned kRead = CAP_DAC_READ_SEARCH;
    data[kRead / 32].effective = data[kRead / 32].permitted = data[kRead / 32].inheritable = 1u << (kRead % 32);
    if (::syscall(SYS_capset, &header, data) == 0)
        ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, static_cast<unsigned long>(kRead), 0L, 0L);
}

// Runs `act` in a process of its own as a user who is not the superuser (who may write any file, whatever
// its permission bits), and gives back what it returned: a text, or a value that is its bytes. Run by the
// superuser, the process first gives the folder and everything in it to an unprivileged user (65534, the
// system's "nobody") and becomes that user, so that the folder is theirs as a user's own folder is; run by
// anyone else, it stays who it is. The programs it starts are that user's too.
template <class Act>
auto AsAUserWhoIsNotRoot(const fs::path& folder, Act act) -> decltype(act()) {
    using Result = decltype(act());
    constexpr bool kText = std::is_same_v<Result, std::string>;
    static_assert(kText || std::is_trivially_copyable_v<Result>);
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no process");
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t kUser = 65534;
        constexpr gid_t kGroup = 65534;
        if (::geteuid() == 0) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
                if (::lchown(entry.path().c_str(), kUser, kGroup) != 0) ::_exit(2);
            if (::lchown(folder.c_str(), kUser, kGroup) != 0 || ::setgroups(0, nullptr) != 0 ||
                ::prctl(PR_SET_KEEPCAPS, 1L, 0L, 0L, 0L) != 0 || ::setgid(kGroup) != 0 || ::setuid(kUser) != 0 ||
                ::geteuid() == 0)
                ::_exit(2);
            KeepReadingEverywhere();
        }
        std::string bytes;
        try {
            const Result result = act();
            if constexpr (kText)
                bytes = result;
            else
                bytes.assign(reinterpret_cast<const char*>(&result), sizeof result);
        } catch (...) {
            ::_exit(4);  // never back into the test that the parent runs
        }
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t put = ::write(channel[1], bytes.data() + done, bytes.size() - done);
            if (put <= 0) ::_exit(3);
            done += static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    const std::string bytes = ReadToEnd(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(
            WIFEXITED(status) ? "the user's process ended with status " + std::to_string(WEXITSTATUS(status))
                              : "the user's process was ended by signal " + std::to_string(WTERMSIG(status)));
    if constexpr (kText) {
        return bytes;
    } else {
        Result result{};
        if (bytes.size() != sizeof result) throw std::runtime_error("the user's process gave no answer");
        std::memcpy(&result, bytes.data(), sizeof result);
        return result;
    }
}

// A file mask that no default has (new files 0640), for as long as it lives: a new file that gets the usual
// permission bits is told apart from one given fixed bits.
class FileMask {
public:
    FileMask() : m_earlier(::umask(027)) {}
    ~FileMask() { ::umask(m_earlier); }
    FileMask(const FileMask&) = delete;
    FileMask& operator=(const FileMask&) = delete;

private:
    mode_t m_earlier;
};

}  // namespace cadwin::test
