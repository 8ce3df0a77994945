// Expression evaluation by recursive descent: expression = term {(+|-) term},
// term = factor {(*|/) factor}, factor = unary [^ factor], unary = {+|-} primary,
// primary = number | "(" expression ")".
#include "Expression.h"
#include "OvCalculator.h"
#include <cmath>
#include <cstdlib>

namespace calc {
namespace {

class Parser {
public:
    Parser(const std::string& text, int mode) : s_(text), mode_(mode) {}

    bool Run(double& value, ExprError& error) {
        SkipBlanks();
        if (pos_ >= s_.size()) {
            Error(kExprEmpty, "Leerer Ausdruck");
            return Report(error);
        }
        if (!Expression(value)) return Report(error);
        SkipBlanks();
        if (pos_ < s_.size()) {
            if (s_[pos_] == ')') Error(kExprParenthesis, "Zu viele schließende Klammern");
            else Error(kExprSyntax, "Unerwartetes Zeichen");
            return Report(error);
        }
        if (!std::isfinite(value)) {
            errPos_ = 0;
            Error(kExprRange, "Ergebnis außerhalb des Zahlenbereichs");
            return Report(error);
        }
        return true;
    }

private:
    bool Report(ExprError& error) {
        error.number = err_;
        error.start = static_cast<int>(errPos_ + 1);
        error.end = static_cast<int>(pos_ < s_.size() ? pos_ + 1 : s_.size());
        error.text = msg_;
        return false;
    }
    bool Error(int number, const char* text) {
        if (err_ == kExprNoError) {
            err_ = number;
            msg_ = text;
            errPos_ = pos_;
        }
        return false;
    }
    void SkipBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }
    bool Accept(char c) {
        SkipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool Expression(double& v) {
        if (!Term(v)) return false;
        for (;;) {
            if (Accept('+')) {
                double r;
                if (!Term(r)) return false;
                v += r;
            } else if (Accept('-')) {
                double r;
                if (!Term(r)) return false;
                v -= r;
            } else {
                return true;
            }
        }
    }
    bool Term(double& v) {
        if (!Factor(v)) return false;
        for (;;) {
            if (Accept('*')) {
                double r;
                if (!Factor(r)) return false;
                v *= r;
            } else if (Accept('/')) {
                const size_t at = pos_;
                double r;
                if (!Factor(r)) return false;
                if (r == 0.0) {
                    pos_ = at;
                    return Error(kExprDivisionByZero, "Division durch Null");
                }
                v /= r;
            } else {
                return true;
            }
        }
    }
    bool Factor(double& v) {
        if (!Unary(v)) return false;
        if ((mode_ & kModePower) && Accept('^')) {
            double r;
            if (!Factor(r)) return false;  // right-associative
            v = std::pow(v, r);
        }
        return true;
    }
    bool Unary(double& v) {
        if (Accept('-')) {
            if (!Unary(v)) return false;
            v = -v;
            return true;
        }
        if (Accept('+')) return Unary(v);
        return Primary(v);
    }
    bool Primary(double& v) {
        SkipBlanks();
        if (Accept('(')) {
            if (!Expression(v)) return false;
            if (!Accept(')')) return Error(kExprParenthesis, "Schließende Klammer fehlt");
            return true;
        }
        return Number(v);
    }
    bool Number(double& v) {
        SkipBlanks();
        std::string digits;
        size_t p = pos_;
        bool anyDigit = false, point = false;
        while (p < s_.size()) {
            const char c = s_[p];
            if (c >= '0' && c <= '9') {
                digits += c;
                anyDigit = true;
            } else if ((c == '.' || (c == ',' && (mode_ & kModeDecimalComma))) && !point) {
                digits += '.';
                point = true;
            } else {
                break;
            }
            ++p;
        }
        if (!anyDigit) return Error(kExprSyntax, "Zahl erwartet");
        if (p < s_.size() && (s_[p] == 'e' || s_[p] == 'E')) {
            size_t q = p + 1;
            std::string exponent = "e";
            if (q < s_.size() && (s_[q] == '+' || s_[q] == '-')) exponent += s_[q++];
            const size_t first = q;
            while (q < s_.size() && s_[q] >= '0' && s_[q] <= '9') exponent += s_[q++];
            if (q > first) {
                digits += exponent;
                p = q;
            }
        }
        v = std::strtod(digits.c_str(), nullptr);
        pos_ = p;
        return true;
    }

    const std::string& s_;
    int mode_;
    size_t pos_ = 0;
    size_t errPos_ = 0;
    int err_ = kExprNoError;
    const char* msg_ = "";
};

}  // namespace

bool Evaluate(const std::string& text, int mode, double& value, ExprError& error) {
    Parser parser(text, mode);
    double v = 0;
    if (!parser.Run(v, error)) return false;
    value = v;
    error = ExprError{};
    return true;
}

}  // namespace calc
