// Numbers in settings texts: always with a decimal point, whatever locale the program set.
#pragma once
#include <string>

// Reads a number as the C library's string-to-double does in the "C" locale: leading blanks
// skipped, an optional sign, digits with a point, an exponent. *end (when given) points after
// the number, or at the text when nothing was read (the result is then 0).
double TextToDouble(const char* text, const char** end = nullptr);

// Formats one double with a printf format (one conversion) and turns a decimal comma into a
// point.
std::string DoubleToText(const char* format, double x);
