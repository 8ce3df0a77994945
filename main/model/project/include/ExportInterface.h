// The 2D drawing sink every plan element exports itself through: the plan export file, the export
// library's adaptors, or nothing (tExportInterface0). Points are plan coordinates in metres,
// angles radians; "last" is the index of the last point (the count minus one). Colours are three
// floats 0..1.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BPObjekt.h"
#include "Vektoren.h"

class tExportInterface : public TBPObject {
public:
    // In this order: every implementation keeps the slots.
    virtual int32_t GetStiftNr(float breite) = 0;
    virtual bool ExpLinienZusammenfassen(bool an) = 0;
    virtual void ExpStift(int32_t stift) = 0;
    virtual void ExpWinkel(float winkel) = 0;
    virtual void ExpLinienStil(int32_t stil) = 0;
    virtual void ExpFarbe(const float* farbe) = 0;
    virtual char ExpFormatChar(const LOGFONTA* schrift) = 0;
    virtual void ExpTextHeader(const tV2& anker, const char* schrift, float hoehe, float breite, float winkel,
                               int32_t wert, int32_t zeilen) = 0;
    virtual void ExpTextzeile(const char* zeile, const char* format) = 0;
    virtual void ExpMass(const tV2* punkte4, const tV2& textAnker, const char* text, int32_t a, int32_t b,
                         const char* schrift, float hoehe, int32_t c, int32_t d) = 0;
    virtual void ExpMassEX(const tV2* punkte4, const tV2& textAnker, const char* text, int32_t a, int32_t b,
                           const char* schrift, float hoehe, int32_t c, int32_t d) = 0;
    virtual void ExpWinkelMass(const tV2* punkte4, const tV2& textAnker, const char* text, int32_t a, int32_t b,
                               const char* schrift, float hoehe, int32_t c, int32_t d, float e) = 0;
    virtual void ExpFolie(int32_t folie) = 0;
    virtual void ExpLinie2D(const tV2& a, const tV2& b) = 0;
    virtual void ExpGerade2D(const tV2& a, const tV2& b) = 0;
    virtual void ExpHLinie2D(const float* farbe, int32_t stift, int32_t stil, const tV2& a, const tV2& b, bool strecke);
    virtual void ExpPolyLinie2D(const tV2* punkte, int32_t n);
    virtual void ExpPolygon2D(const tV2* punkte, int32_t letzter, bool gefuellt) = 0;
    virtual void ExpSchraffurStil(uint8_t stil) = 0;
    virtual void ExpSchraffur2D(const tV2* punkte, int32_t letzter) = 0;
    virtual void ExpSchraffur2DEX(const tV2* punkte, int32_t letzter, int32_t alpha) = 0;
    virtual void ExpSchraffurMitLoechern2D(const tV2* const* polygone, int32_t letztes, const int32_t* anzahlen,
                                           int32_t reserviert) = 0;
    virtual void ExpSchraffurMitLoechern2DEX(const tV2* const* polygone, int32_t letztes, const int32_t* anzahlen,
                                             int32_t reserviert, int32_t alpha) = 0;
    virtual void ExpEllipse(const tV2& mitte, bool gefuellt, float rx, float ry, float drehung, float bogen,
                            float start) = 0;
    virtual void ExpEllipseEx(const tV2& mitte, bool gefuellt, float rx, float ry, float drehung, float bogen,
                              float start);
    virtual void ExpRechteck(const tV2& mitte, bool gefuellt, float hx, float hy, float winkel);
    virtual void ExpGruppeBegin(const char* name, const tV2& min, const tV2& max) = 0;
    virtual void ExpGruppeBeginEX(const char* name, const tV2& min, const tV2& max) = 0;
    virtual void ExpGruppeEnd() = 0;
    virtual void ExpObjekt(void* instanzliste) = 0;
    virtual void ExpBitmap(const char* datei, const tV2& a, const tV2& b) = 0;
    virtual void SetzeDizAroDatei() = 0;
    virtual void SetzeWelt(void* instanzliste) = 0;

    void ExpFarbeStiftStil(const float* farbe, int32_t stift, int32_t stil);
};

// Draws nothing; answers -1 for pens, false for merging and a blank for fonts.
class tExportInterface0 : public tExportInterface {
public:
    int32_t GetStiftNr(float) override { return -1; }
    bool ExpLinienZusammenfassen(bool) override { return false; }
    void ExpStift(int32_t) override {}
    void ExpWinkel(float) override {}
    void ExpLinienStil(int32_t) override {}
    void ExpFarbe(const float*) override {}
    char ExpFormatChar(const LOGFONTA*) override { return ' '; }
    void ExpTextHeader(const tV2&, const char*, float, float, float, int32_t, int32_t) override {}
    void ExpTextzeile(const char*, const char*) override {}
    void ExpMass(const tV2*, const tV2&, const char*, int32_t, int32_t, const char*, float, int32_t, int32_t) override {}
    void ExpMassEX(const tV2*, const tV2&, const char*, int32_t, int32_t, const char*, float, int32_t, int32_t) override {}
    void ExpWinkelMass(const tV2*, const tV2&, const char*, int32_t, int32_t, const char*, float, int32_t, int32_t,
                       float) override {}
    void ExpFolie(int32_t) override {}
    void ExpLinie2D(const tV2&, const tV2&) override {}
    void ExpGerade2D(const tV2&, const tV2&) override {}
    void ExpPolygon2D(const tV2*, int32_t, bool) override {}
    void ExpSchraffurStil(uint8_t) override {}
    void ExpSchraffur2D(const tV2*, int32_t) override {}
    void ExpSchraffur2DEX(const tV2*, int32_t, int32_t) override {}
    void ExpSchraffurMitLoechern2D(const tV2* const*, int32_t, const int32_t*, int32_t) override {}
    void ExpSchraffurMitLoechern2DEX(const tV2* const*, int32_t, const int32_t*, int32_t, int32_t) override {}
    void ExpEllipse(const tV2&, bool, float, float, float, float, float) override {}
    void ExpGruppeBegin(const char*, const tV2&, const tV2&) override {}
    void ExpGruppeBeginEX(const char*, const tV2&, const tV2&) override {}
    void ExpGruppeEnd() override {}
    void ExpObjekt(void*) override {}
    void ExpBitmap(const char*, const tV2&, const tV2&) override {}
    void SetzeDizAroDatei() override {}
    void SetzeWelt(void*) override {}
};

// ---- the callback table for the macros' construction objects ---------------------------------------
// The text record of entry 13 (x64 form: the two texts are pointers).
struct tExportTextsatz {
    float X, Y, Hoehe, Breite, Winkel;
    const char* Schrift;
    int32_t Wert;
    const char* Text;   // lines end with CR, optionally followed by LF
};
constexpr int32_t kExportZeilenPuffer = 523;   // 522 characters and the terminator

struct tExportRueckrufe {
    int32_t (*Leer0)();
    int32_t (*Leer1)();
    int32_t (*Leer2)();
    int32_t (*Folie)(int32_t);
    int32_t (*LinienStil)(int32_t);
    int32_t (*Stift)(int32_t);
    int32_t (*Farbe)(const float*);
    int32_t (*SchraffurStil)(int32_t);
    int32_t (*FuellFarbe)(const float*);
    int32_t (*Linie)(const tV2*, const tV2*);
    int32_t (*PolyLinie)(const tV2*, int32_t);
    int32_t (*Polygon)(const tV2*, int32_t, int32_t);
    int32_t (*Ellipse)(const tV2*, float, float, float, float, float, int32_t);
    int32_t (*Text)(const tExportTextsatz*);
    int32_t (*Bitmap)(const char*, const tV2*, const tV2*);
    int32_t (*Objekt)(int32_t);
    int32_t (*GruppeBegin)(const char*, const tV2*, const tV2*);
    int32_t (*GruppeEnd)();
    int32_t (*GefuelltesPolygon)(const tV2*, int32_t, int32_t, int32_t, const float*, const float*, int32_t, int32_t);
    int32_t (*GefuellteEllipse)(const tV2*, float, float, float, float, float, int32_t, int32_t, const float*,
                                const float*, int32_t, int32_t);
    int32_t (*Winkel)(float);
};
static_assert(sizeof(tExportRueckrufe) == 21 * sizeof(void*));
const tExportRueckrufe& kvConExportCallbacks();

// The interface library's entries that take and withdraw the table; bound by name from the loaded
// ovConn.dll unless set.
struct tExportAnbindung {
    int32_t (*Begin)(void* kontext, const tExportRueckrufe* tabelle) = nullptr;
    int32_t (*End)() = nullptr;
    bool Gesetzt = false;
};
void ExportAnbindungSetzen(const tExportAnbindung& a);
// Offers the plan export file to the macros; false (and no current file) when refused.
bool ExportCallbacksAnmelden(tExportInterface* datei, void* kontext);
void ExportCallbacksAbmelden();
tExportInterface* AktuelleExportDatei();
// 3D objects that export their plan form by unique id (the object manager installs it).
extern bool (*ExportObjektNachID)(int32_t id, tExportInterface* ziel);
