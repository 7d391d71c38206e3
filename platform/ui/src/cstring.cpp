/*
 * Implements CString over a std::string member, m_text. It covers taking substrings, searching,
 * changing case and trimming in place, replacing text, printf-style formatting, comparing, and
 * loading from string resources. Positions and counts are ints, and clampIndex clamps them into
 * range instead of rejecting them; searches report a miss as -1. Editing methods return *this so
 * calls chain, as Trim chains TrimLeft and TrimRight. GetBuffer and ReleaseBuffer work as a pair:
 * the first hands out m_text's storage for writing, the second sets the length from what was
 * written.
 */
#include "cadui/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cad/resource.h"

namespace {

// The six ASCII whitespace characters that the no-argument trims remove; no locale is consulted.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Maps an int position or count into [0, size]: negatives become 0 and larger values become size,
// so with size 5, -2 gives 0 and 9 gives 5.
std::size_t clampIndex(int index, std::size_t size) {
    if (index < 0) return 0;
    return std::min(static_cast<std::size_t>(index), size);
}

}  // namespace

// Grows the text with zero bytes up to minLength but never shrinks it. The pointer is only good
// until m_text next changes, and ReleaseBuffer must follow the writing.
char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) m_text.resize(static_cast<std::size_t>(minLength));
    // One byte more for the terminator a writer may put at the very end.
    m_text.reserve(m_text.size() + 1);
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        // A negative length means the writer ended its text with a zero byte, so the length
        // becomes the position of the first one: "ab\0cd" becomes "ab".
        m_text.resize(std::strlen(m_text.c_str()));
    } else {
        // An explicit length can only shorten the text, never lengthen it.
        m_text.resize(std::min(static_cast<std::size_t>(newLength), m_text.size()));
    }
}

CString CString::Left(int count) const { return CString(m_text.substr(0, clampIndex(count, m_text.size()))); }

CString CString::Right(int count) const {
    const std::size_t n = clampIndex(count, m_text.size());
    // n is at most the size, so size - n cannot wrap; Right(10) on "abc" gives "abc".
    return CString(m_text.substr(m_text.size() - n));
}

CString CString::Mid(int first) const { return CString(m_text.substr(clampIndex(first, m_text.size()))); }

CString CString::Mid(int first, int count) const {
    const std::size_t start = clampIndex(first, m_text.size());
    // The count is clamped to what remains after start, so Mid(2, 10) on "abcde" gives "cde".
    return CString(m_text.substr(start, clampIndex(count, m_text.size() - start)));
}

int CString::Find(char c, int start) const {
    // A start equal to the length is accepted and simply finds nothing; a negative start or one
    // past the length returns -1 at once.
    if (start < 0 || start > GetLength()) return -1;
    const std::size_t at = m_text.find(c, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
    if (sub == nullptr || start < 0 || start > GetLength()) return -1;
    const std::size_t at = m_text.find(sub, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char c) const {
    const std::size_t at = m_text.rfind(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* set) const {
    if (set == nullptr) return -1;
    const std::size_t at = m_text.find_first_of(set);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString& CString::MakeUpper() {
    for (char& c : m_text) {
        // Only ASCII letters change; bytes of other encodings pass through untouched.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return *this;
}

CString& CString::MakeLower() {
    for (char& c : m_text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::Trim() { return TrimLeft().TrimRight(); }
CString& CString::Trim(const char* set) { return TrimLeft(set).TrimRight(set); }

CString& CString::TrimLeft() {
    const auto first = std::find_if_not(m_text.begin(), m_text.end(), isBlank);
    m_text.erase(m_text.begin(), first);
    return *this;
}

CString& CString::TrimLeft(const char* set) {
    if (set == nullptr) return *this;
    const std::size_t first = m_text.find_first_not_of(set);
    // When every character is in the set, find_first_not_of fails and the whole text is erased.
    m_text.erase(0, first == std::string::npos ? m_text.size() : first);
    return *this;
}

CString& CString::TrimLeft(char c) {
    const char set[2] = {c, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimRight() {
    while (!m_text.empty() && isBlank(m_text.back())) m_text.pop_back();
    return *this;
}

CString& CString::TrimRight(const char* set) {
    if (set == nullptr) return *this;
    const std::size_t last = m_text.find_last_not_of(set);
    // No character outside the set means the text is all trim characters, so it is cleared.
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::TrimRight(char c) {
    const char set[2] = {c, '\0'};
    return TrimRight(set);
}

int CString::Replace(const char* from, const char* to) {
    // An empty pattern would match everywhere, so nothing is replaced; a null to deletes each
    // match instead.
    if (from == nullptr || *from == '\0') return 0;
    const std::string replacement = to ? to : "";
    const std::size_t length = std::strlen(from);
    int count = 0;
    // The search resumes after the inserted text, so a replacement containing from is not
    // rescanned: replacing "a" with "aa" in "a" gives "aa" and a count of 1.
    for (std::size_t at = m_text.find(from); at != std::string::npos;
         at = m_text.find(from, at + replacement.size())) {
        m_text.replace(at, length, replacement);
        ++count;
    }
    return count;
}

int CString::Replace(char from, char to) {
    int count = 0;
    for (char& c : m_text) {
        if (c == from) {
            c = to;
            ++count;
        }
    }
    return count;
}

int CString::Remove(char c) {
    const std::size_t before = m_text.size();
    std::erase(m_text, c);
    // The count removed is the drop in length.
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, const char* text) {
    // Positions past the end append; a null text inserts nothing.
    m_text.insert(clampIndex(index, m_text.size()), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    const std::size_t start = clampIndex(index, m_text.size());
    m_text.erase(start, clampIndex(count, m_text.size() - start));
    return GetLength();
}

void CString::FormatV(const char* format, va_list args) {
    if (format == nullptr) {
        m_text.clear();
        return;
    }
    va_list copy;
    // The measuring pass of vsnprintf consumes its va_list, so it runs on a copy and leaves args
    // intact for the real pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative length is a formatting error; the text is then emptied rather than keeping its
    // old value.
    if (length < 0) {
        m_text.clear();
        return;
    }
    // One extra byte for the terminator that vsnprintf writes.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    m_text.assign(buffer.data(), static_cast<std::size_t>(length));
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    CString more;
    va_list args;
    va_start(args, format);
    more.FormatV(format, args);
    va_end(args);
    // Formatting into a separate CString keeps the current text; a null or failing format appends
    // nothing.
    m_text += more.m_text;
}

int CString::Compare(const char* other) const {
    const int result = std::strcmp(m_text.c_str(), other ? other : "");
    // Only strcmp's sign is kept, so callers get exactly -1, 0 or 1; null compares as empty.
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const {
    CString a(*this), b(other);
    // Both sides are lowercased copies, so case folding is ASCII-only, as in MakeLower.
    return a.MakeLower().Compare(b.MakeLower());
}

bool CString::LoadString(UINT id) {
    // Looks the id up as a string resource in the current resource handle and reads its data as a
    // zero-terminated string.
    const CadResource* entry = cadFindResource(cadCurrentResourceHandle(), RT_STRING, static_cast<int>(id));
    // A missing resource leaves the old text unchanged.
    if (entry == nullptr) return false;
    m_text = static_cast<const char*>(entry->data);
    return true;
}
