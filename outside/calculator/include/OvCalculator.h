// The calculator object's COM interface: expression evaluation and length notation
// (metric, decimal imperial, feet and inches) for number fields.
#pragma once
#include <windows.h>
#include <oaidl.h>

// {9BA593B7-2640-493B-AA8A-B3D9172337C1}
static const CLSID CLSID_OvCalculator = {
    0x9BA593B7, 0x2640, 0x493B, {0xAA, 0x8A, 0xB3, 0xD9, 0x17, 0x23, 0x37, 0xC1}};
// {9464C5B0-CAB6-4093-A21D-4572A1B7513E}
static const IID IID_IOvCalculator = {
    0x9464C5B0, 0xCAB6, 0x4093, {0xA2, 0x1D, 0x45, 0x72, 0xA1, 0xB7, 0x51, 0x3E}};

// Notations by format code (values are lengths in metres; decimals < 0 drop trailing zeros):
//   17 m "1.25 m", 33 cm "125 cm", 49 mm "1250 mm", 9 yards "1.5 yd",
//   4 and 18 decimal feet "5.25'", 7 decimal inches "63.5\"", 5 inches with fractions "3 1/2\"",
//   0 feet and inches with fractions "5'-3 1/2\"", 2 feet and decimal inches "5' 3.50\"",
//   16 plain number, 32 percent "12%", 48 degrees (plain numbers, no conversion).
// Unit codes for DoubleToString: 0 m, 1 cm, 2 mm, 3 yd, 4 ft, 5 in; -1 the format's own unit.
// Reading accepts "," or "." as decimal point and the marks m, cm, mm, yd, ft, ', in, ".

// Conversion status values (the success value and the component's own error values; 4102 is
// left to the client, which reports with it that it has no connection).
enum : int {
    kCalcOk = 4096,
    kCalcSyntax = 4097,        // the text is no length in the notation
    kCalcUnknownFormat = 4098, // the format code names no notation
    kCalcUnknownUnit = 4099,   // the unit code or a unit mark is unknown
    kCalcEmpty = 4100,         // nothing to read
    kCalcRange = 4101,         // the value is not finite
};

// Error numbers of expression evaluation, fetched with GetLastError.
enum : int {
    kExprNoError = 0,
    kExprSyntax = 1,
    kExprDivisionByZero = 2,
    kExprParenthesis = 3,
    kExprEmpty = 4,
    kExprRange = 5,
};

// Mode bits of Init (the clients pass 7).
enum : int {
    kModeDecimalComma = 1,  // "," reads as a decimal point
    kModePower = 2,         // "^" raises to a power
    kModeResetError = 4,    // forget the last error
};

struct IOvCalculator : public IDispatch {
    // Services of the component that this system does not call.
    virtual HRESULT STDMETHODCALLTYPE Reserved1() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved2() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved7() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved8() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved9() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved10() = 0;

    virtual HRESULT STDMETHODCALLTYPE Init(int mode) = 0;
    // ok = 1 with *result set when the expression was evaluated; else the last error is set.
    virtual HRESULT STDMETHODCALLTYPE Evaluate(BSTR expression, double* result, int* ok) = 0;
    // The last evaluation error: number, character position (1-based) and end position, text.
    virtual HRESULT STDMETHODCALLTYPE GetLastError(int* number, int* second, int* third,
                                                   BSTR* text) = 0;
    // Reads a length written in the notation of the format code; *value in metres.
    virtual HRESULT STDMETHODCALLTYPE StringToDouble(BSTR text, int format, double* value,
                                                     int* status) = 0;
    // Writes a length in metres in the unit and notation given; decimals >= 0 exact,
    // < 0 at most that many with trailing zeros dropped.
    virtual HRESULT STDMETHODCALLTYPE DoubleToString(double value, int unit, int format,
                                                     int decimals, BSTR* text, int* status) = 0;
};

// Entry points of the component's DLL (Calculator.dll).
using PFN_DllRegisterServer = HRESULT(WINAPI*)();
