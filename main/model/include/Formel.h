// Formulas of the room book: the expression tree behind a quantity line (a wall area as length
// times height, less its openings). The element builds the tree from its measures, reads the
// value (Wert) and prints the tree (InPuffer). Every number's value is the number as printed, so
// text and value agree; ExakterWert gives the value from the unrounded numbers.
//
// The builders accept nil operands so callers can combine optional parts without tests; a
// subtree that prints nothing (a zero number, an empty product) disappears from the text.
// Every node owns its subtrees. Texts are 8-bit (Windows-1252): "×" is 0xD7, "½" 0xBD, "²" 0xB2.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "BPObjekt.h"

class tFormel : public TBPObject {
public:
    // Virtual operations, in their slot order.
    virtual bool BraucheKlammer() { return false; }
    virtual float Wert() = 0;
    virtual float ExakterWert();
    // Writes the zero-terminated text into the caller's buffer of `groesse` bytes (cut to fit,
    // never past it); false: nothing to show, the buffer's content is not to be used.
    virtual bool InPuffer(char* puffer, size_t groesse);
    // Appends the text; false when nothing is to be shown (the text appended is then to be dropped).
    virtual bool Text(std::string& s) = 0;

    // ---- builders (nil when an operand they need is nil) ----
    static tFormel* ZahlE(const char* format, uint8_t einheit, float wert);
    static tFormel* _Zahl(const char* format, float wert);
    static tFormel* Int(int32_t wert);
    static tFormel* FehlerInFormelE(const char* format, uint8_t einheit, float wert);
    static tFormel* FehlerInFormel(const char* format, float wert);
    static tFormel* EvtlQuadratE(const char* format, uint8_t einheit, float a, float b, float toleranz);
    static tFormel* _EvtlQuadrat(const char* format, float a, float b, float toleranz);
    static tFormel* PiViertelMal(tFormel* f);
    static tFormel* EinHalbMal(tFormel* f);
    static tFormel* Minus(tFormel* f);
    static tFormel* Klammer(tFormel* f);
    static tFormel* Quadrat(tFormel* f);
    static tFormel* Summe(tFormel* a, tFormel* b);
    static tFormel* Mittel(tFormel* a, tFormel* b);
    static tFormel* Differenz(tFormel* a, tFormel* b);
    static tFormel* DifferenzMK(tFormel* a, tFormel* b);
    static tFormel* Mal(tFormel* a, tFormel* b);
    static tFormel* MalKlammer(tFormel* zahl, tFormel* f);
    static tFormel* PlusMinusProzent(tFormel* f, const char* format, double faktor);
};

class tFormelImpl : public tFormel {};

class tFormelZahl : public tFormelImpl {
public:
    tFormelZahl(const char* format, uint8_t einheit, float wert);
    float Wert() override;
    bool Text(std::string& s) override;
    float Zahl;
    std::string Format;
    uint8_t Einheit;

protected:
    // The number as printed and its value read back; false when it reads back as 0.
    bool Drucken(std::string& s, float& gelesen);
};

class tFormelInt : public tFormelImpl {
public:
    explicit tFormelInt(int32_t wert) : Zahl(wert) {}
    float Wert() override { return static_cast<float>(Zahl); }
    bool Text(std::string& s) override;
    int32_t Zahl;
};

class tFormelFehlerInFormel : public tFormelZahl {
public:
    using tFormelZahl::tFormelZahl;
    bool Text(std::string& s) override;
};

class tUnaereOperation : public tFormelImpl {
public:
    explicit tUnaereOperation(tFormel* f) : dieFormel(f) {}
    ~tUnaereOperation() override { delete dieFormel; }
    tFormel* dieFormel;
};

class tFormelPiViertelMal : public tUnaereOperation {
public:
    using tUnaereOperation::tUnaereOperation;
    float Wert() override;
    bool Text(std::string& s) override;
};
class tFormelEinHalbMal : public tUnaereOperation {
public:
    using tUnaereOperation::tUnaereOperation;
    float Wert() override;
    bool Text(std::string& s) override;
};
class tFormelDurch2 : public tFormelEinHalbMal {
public:
    using tFormelEinHalbMal::tFormelEinHalbMal;
    bool Text(std::string& s) override;
};
class tFormelMinus : public tUnaereOperation {
public:
    using tUnaereOperation::tUnaereOperation;
    float Wert() override;
    bool Text(std::string& s) override;
};
class tFormelQuadrat : public tUnaereOperation {
public:
    using tUnaereOperation::tUnaereOperation;
    float Wert() override;
    bool Text(std::string& s) override;
};
class tFormelKlammer : public tUnaereOperation {
public:
    using tUnaereOperation::tUnaereOperation;
    float Wert() override;
    bool Text(std::string& s) override;
};

class tBinaereOperation : public tFormelImpl {
public:
    tBinaereOperation(tFormel* a, tFormel* b) : dieFormel0(a), dieFormel1(b) {}
    ~tBinaereOperation() override {
        delete dieFormel0;
        delete dieFormel1;
    }
    bool Text(std::string& s) override;
    virtual bool InPufferEX(std::string& s, bool& links, bool& rechts);
    virtual const char* cBinOp() = 0;
    tFormel* dieFormel0;
    tFormel* dieFormel1;
};

class tFormelSumme : public tBinaereOperation {
public:
    using tBinaereOperation::tBinaereOperation;
    bool BraucheKlammer() override { return true; }
    float Wert() override;
    const char* cBinOp() override;
};
class tFormelDifferenz : public tBinaereOperation {
public:
    using tBinaereOperation::tBinaereOperation;
    bool BraucheKlammer() override { return true; }
    float Wert() override;
    const char* cBinOp() override;
};
class tFormelMal : public tBinaereOperation {
public:
    using tBinaereOperation::tBinaereOperation;
    float Wert() override;
    bool Text(std::string& s) override;
    const char* cBinOp() override;
};
class tFormelMalKlammer : public tFormelMal {
public:
    using tFormelMal::tFormelMal;
    const char* cBinOp() override;
};
class tFormelpmProzent : public tBinaereOperation {
public:
    tFormelpmProzent(tFormel* a, bool minus, int32_t prozent)
        : tBinaereOperation(a, new tFormelInt(prozent)), Minus(minus) {}
    float Wert() override;
    bool Text(std::string& s) override;
    const char* cBinOp() override;
    uint8_t Minus;
};
