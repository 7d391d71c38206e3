// Folders for the tests of writers that replace files: a fresh folder of a test's own, a folder's files and
// links as text, and the conditions a writer meets (a file mask, a disk that fills up). Each file is its
// permission bits in octal and its content ("0640 text"), each link "-> " and the path it holds; the keys are
// paths relative to the folder, and "@" in a link stands for the folder itself, so that a test can say what a
// folder holds before and after as data.
#pragma once

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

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

// A size no file may grow past, for as long as it lives: a writer meets it as a full disk (the write fails
// with EFBIG), whoever runs the tests, the superuser too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t size) : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &m_earlier);
        struct rlimit limit = m_earlier;
        limit.rlim_cur = size;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("no file size limit");
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_earlier);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_earlier {};
    void (*m_signal)(int);
};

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
