// Arithmetic expressions and length notations of the calculator, free of COM.
#pragma once
#include <string>

namespace calc {

struct ExprError {
    int number = 0;  // kExpr... of OvCalculator.h
    int start = 0;   // 1-based character position where the error was found
    int end = 0;     // 1-based position of the last character looked at
    std::string text;
};

// Evaluates + - * / ^ with the usual precedence, parentheses and unary signs.
// Returns false with the error filled in when the text is no expression.
bool Evaluate(const std::string& text, int mode, double& value, ExprError& error);

// Reads a length in the notation of a format code into metres; returns a kCalc... status.
int ReadLength(const std::string& text, int format, double& metres);

// Writes metres in a unit code and format code; returns a kCalc... status.
int WriteLength(double metres, int unit, int format, int decimals, std::string& text);

}  // namespace calc
