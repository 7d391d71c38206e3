// CString: the dialogs' text type. It holds UTF-8; positions and lengths count bytes, as the multi-byte
// strings of the framework it stands in for count them, so Find's results feed Left, Mid and Right.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "cadui/types.h"

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}  // NOLINT: implicit, as the framework's own
    CString(const std::string& text) : m_text(text) {}       // NOLINT
    CString(std::string_view text) : m_text(text) {}         // NOLINT
    CString(char c, int count = 1) : m_text(static_cast<std::size_t>(count > 0 ? count : 0), c) {}
    CString(const char* text, int length)
        : m_text(text ? std::string(text, static_cast<std::size_t>(length)) : "") {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const { return m_text.at(static_cast<std::size_t>(index)); }
    void SetAt(int index, char c) { m_text.at(static_cast<std::size_t>(index)) = c; }
    char operator[](int index) const { return GetAt(index); }
    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }  // NOLINT: LPCTSTR, as the framework's own
    const std::string& str() const { return m_text; }

    // A buffer of at least minLength bytes to write into; ReleaseBuffer takes back the text up to its NUL
    // (or newLength bytes).
    char* GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Find(char c, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(const char* set) const;

    // Case changes apply to ASCII letters only; Chinese text has no case.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(const char* set);
    CString& TrimLeft();
    CString& TrimLeft(const char* set);
    CString& TrimLeft(char c);
    CString& TrimRight();
    CString& TrimRight(const char* set);
    CString& TrimRight(char c);
    int Replace(const char* from, const char* to);
    int Replace(char from, char to);
    int Remove(char c);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // printf in the C locale.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    // A string of the current resource module's string table; false when there is none.
    bool LoadString(UINT id);

    CString& operator=(const char* text) {
        m_text = text ? text : "";
        return *this;
    }
    CString& operator=(const std::string& text) {
        m_text = text;
        return *this;
    }
    CString& operator=(char c) {
        m_text.assign(1, c);
        return *this;
    }
    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* text) {
        m_text += text ? text : "";
        return *this;
    }
    CString& operator+=(char c) {
        m_text.push_back(c);
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_text); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }
    friend bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
    friend bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
    friend bool operator>(const CString& a, const CString& b) { return b < a; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

private:
    std::string m_text;
};
