// The window model's exception and the library's strings.
#include <windows.h>

#include <cstdio>
#include <string>

#include "MException.h"

namespace winmakro_exception {

// The module that holds this code, and with it the string table: the library, or a program
// that carries the library's code and resources itself.
HMODULE OwnModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&OwnModule), &module);
    return module;
}

// The "%s" of a message filled with the text; a message without one stays as it is.
CString Fill(const CString& format, const CString& text) {
    std::string out = format.str();
    size_t at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, text.str());
    return CString(out);
}

}  // namespace winmakro_exception

CString WinMakroString(int number) {
    char buffer[1024] = {};
    int n = ::LoadStringA(winmakro_exception::OwnModule(), static_cast<UINT>(number), buffer, sizeof(buffer));
    return n > 0 ? CString(buffer, n) : CString();
}

CMException::CMException(int number) : m_Text(WinMakroString(number)), m_lNummer(number) {}

CMException::CMException(int number, long value) : m_lNummer(number) {
    char digits[32];
    std::snprintf(digits, sizeof(digits), "%ld", value);
    m_Text = winmakro_exception::Fill(WinMakroString(number), digits);
}

CMException::CMException(int number, const CString& text)
    : m_Text(winmakro_exception::Fill(WinMakroString(number), text)), m_lNummer(number) {}

CMException::CMException(const CString& text) : m_Text(text), m_lNummer(1) {}
