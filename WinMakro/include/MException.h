// The window model's exception: a message text and its number. The number is also the id of the
// message in the library's string table; a message given as ready text carries number 1.
#pragma once
#include "WinMakroExport.h"
#include "afxstr.h"

class WINMAKRO_API CMException {
public:
    CMException() = default;
    explicit CMException(int number);
    CMException(int number, long value);
    CMException(int number, const CString& text);
    explicit CMException(const CString& text);
    CMException(const CMException&) = default;
    CMException& operator=(const CMException&) = default;
    ~CMException() = default;

    // Callers show the message of a caught exception themselves.
    void Message() const {}

    CString m_Text;
    long m_lNummer = 0;
};

// String number of the library's string table; empty when there is none.
WINMAKRO_API CString WinMakroString(int number);
