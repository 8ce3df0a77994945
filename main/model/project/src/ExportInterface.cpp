// The export sink's own operations and the callback table through which the macros' construction
// objects draw into the plan export file being written.
#include "ExportInterface.h"

#include <cmath>
#include <cstring>
#include <vector>

bool (*ExportObjektNachID)(int32_t id, tExportInterface* ziel) = nullptr;

void tExportInterface::ExpFarbeStiftStil(const float* farbe, int32_t stift, int32_t stil) {
    ExpStift(stift);
    ExpLinienStil(stil);
    ExpFarbe(farbe);
}

void tExportInterface::ExpHLinie2D(const float* farbe, int32_t stift, int32_t stil, const tV2& a, const tV2& b,
                                   bool strecke) {
    ExpFarbeStiftStil(farbe, stift, stil);
    if (strecke) ExpLinie2D(a, b);
    else ExpGerade2D(a, b);
}

void tExportInterface::ExpPolyLinie2D(const tV2* punkte, int32_t n) {
    if (!punkte) return;
    for (int32_t i = 0; i < n; ++i) ExpLinie2D(punkte[i], punkte[i + 1]);
}

void tExportInterface::ExpEllipseEx(const tV2&, bool, float, float, float, float, float) {}

void tExportInterface::ExpRechteck(const tV2& m, bool gefuellt, float hx, float hy, float winkel) {
    const float c = std::cos(winkel), s = std::sin(winkel);
    const float uv[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    tV2 ecken[4];
    for (int i = 0; i < 4; ++i)
        ecken[i] = {m.x + c * uv[i][0] - s * uv[i][1], m.y + s * uv[i][0] + c * uv[i][1]};
    ExpPolygon2D(ecken, 3, gefuellt);
}

namespace exportinterface_intern {

tExportInterface* gDatei = nullptr;
tExportAnbindung gAnbindung;

tExportAnbindung& Anbindung() {
    if (!gAnbindung.Gesetzt) {
        if (HMODULE ovConn = GetModuleHandleA("ovConn.dll")) {
            gAnbindung.Begin = reinterpret_cast<decltype(gAnbindung.Begin)>(
                reinterpret_cast<void (*)()>(GetProcAddress(ovConn, "kvConExportBegin")));
            gAnbindung.End =
                reinterpret_cast<decltype(gAnbindung.End)>(reinterpret_cast<void (*)()>(GetProcAddress(ovConn, "kvConExportEnd")));
            gAnbindung.Gesetzt = true;
        }
    }
    return gAnbindung;
}

// The standard line widths 0.01, 0.18, 0.25, 0.35, 0.5 and 0.7: styles 1 to 5 name them from 1.
int32_t Linienstil(int32_t stil) { return stil > 0 && stil < 6 ? stil - 1 : stil; }

int32_t MinusEins() { return -1; }
int32_t Null() { return 0; }

template <class Fn> int32_t Mit(Fn&& fn) {
    if (!gDatei) return 0;
    fn(*gDatei);
    return 1;
}

int32_t Folie(int32_t v) { return Mit([v](tExportInterface& d) { d.ExpFolie(v); }); }
int32_t LinienStil(int32_t v) { return Mit([v](tExportInterface& d) { d.ExpLinienStil(v); }); }
int32_t Stift(int32_t v) { return Mit([v](tExportInterface& d) { d.ExpStift(v); }); }
int32_t Farbe(const float* f) { return Mit([f](tExportInterface& d) { d.ExpFarbe(f); }); }
int32_t SchraffurStil(int32_t v) {
    return Mit([v](tExportInterface& d) { d.ExpSchraffurStil(static_cast<uint8_t>(v)); });
}
int32_t Linie(const tV2* a, const tV2* b) {
    if (!a || !b) return 0;
    return Mit([a, b](tExportInterface& d) { d.ExpLinie2D(*a, *b); });
}
int32_t PolyLinie(const tV2* p, int32_t n) {
    if (!p || n < 2) return 0;
    return Mit([p, n](tExportInterface& d) { d.ExpPolyLinie2D(p, n - 1); });
}
void Schraffur(tExportInterface& d, const tV2* p, int32_t n) {
    const tV2* polygone[1] = {p};
    const int32_t anzahlen[1] = {n};
    d.ExpSchraffurMitLoechern2D(polygone, 0, anzahlen, 0);
}
int32_t Polygon(const tV2* p, int32_t n, int32_t schraffiert) {
    if (!p || n < 2) return 0;
    return Mit([=](tExportInterface& d) {
        d.ExpPolygon2D(p, n - 1, false);
        if (schraffiert) Schraffur(d, p, n);
    });
}
int32_t Ellipse(const tV2* m, float a, float b, float c, float e, float f, int32_t gefuellt) {
    if (!m) return 0;
    return Mit([=](tExportInterface& d) { d.ExpEllipse(*m, gefuellt != 0, a, b, c, e, f); });
}

// Lines end at CR or at the end; an LF right after the CR belongs to the break, any other LF to
// the line. A line longer than the work buffer is cut at 522 characters.
int32_t Text(const tExportTextsatz* t) {
    if (!t || !gDatei) return 0;
    const char* text = t->Text ? t->Text : "";
    std::vector<std::pair<const char*, size_t>> zeilen;
    const char* p = text;
    while (*p) {
        const char* ende = std::strchr(p, '\r');
        if (!ende) {
            zeilen.emplace_back(p, std::strlen(p));
            break;
        }
        zeilen.emplace_back(p, static_cast<size_t>(ende - p));
        p = ende + 1;
        if (*p == '\n') ++p;
    }
    gDatei->ExpTextHeader({t->X, t->Y}, t->Schrift, t->Hoehe, t->Breite, t->Winkel, t->Wert,
                          static_cast<int32_t>(zeilen.size()));
    char puffer[kExportZeilenPuffer];
    for (const auto& [anfang, laenge] : zeilen) {
        const size_t n = laenge < kExportZeilenPuffer - 1 ? laenge : kExportZeilenPuffer - 1;
        std::memcpy(puffer, anfang, n);
        puffer[n] = 0;
        gDatei->ExpTextzeile(puffer, nullptr);
    }
    return 1;
}
int32_t Bitmap(const char* datei, const tV2* a, const tV2* b) {
    if (!a || !b) return 0;
    return Mit([=](tExportInterface& d) { d.ExpBitmap(datei, *a, *b); });
}
int32_t Objekt(int32_t id) { return gDatei && ExportObjektNachID && ExportObjektNachID(id, gDatei) ? 1 : 0; }
int32_t GruppeBegin(const char* name, const tV2* a, const tV2* b) {
    if (!a || !b) return 0;
    return Mit([=](tExportInterface& d) { d.ExpGruppeBegin(name, *a, *b); });
}
int32_t GruppeEnd() { return Mit([](tExportInterface& d) { d.ExpGruppeEnd(); }); }
int32_t GefuelltesPolygon(const tV2* p, int32_t n, int32_t umriss, int32_t fuellen, const float* linie,
                          const float* fuellung, int32_t stil, int32_t schraffur) {
    if (!p || n < 2) return 0;
    return Mit([=](tExportInterface& d) {
        d.ExpLinienStil(Linienstil(stil));
        if (fuellen) {
            d.ExpSchraffurStil(static_cast<uint8_t>(schraffur));
            d.ExpFarbe(fuellung);
            Schraffur(d, p, n);
        }
        if (umriss) {
            d.ExpFarbe(linie);
            d.ExpPolygon2D(p, n - 1, false);
        }
    });
}
int32_t GefuellteEllipse(const tV2* m, float rx, float ry, float c, float e, float rho, int32_t umriss, int32_t fuellen,
                         const float* linie, const float* fuellung, int32_t stil, int32_t schraffur) {
    if (!m || !gDatei) return 0;
    tExportInterface& d = *gDatei;
    if (fuellen) {
        d.ExpLinienStil(schraffur);
        d.ExpFarbe(fuellung);
        d.ExpSchraffurStil(static_cast<uint8_t>(schraffur));
        tV2 punkte[22];
        const double cr = std::cos(rho), sr = std::sin(rho);
        for (int i = 0; i < 22; ++i) {
            const double t = i * 2 * 3.14159265358979323846 / 22;
            const double x = rx * std::cos(t), y = ry * std::sin(t);
            punkte[i] = {static_cast<float>(m->x + cr * x - sr * y), static_cast<float>(m->y + sr * x + cr * y)};
        }
        d.ExpSchraffur2D(punkte, 21);
    }
    if (umriss) {
        d.ExpLinienStil(Linienstil(stil));
        d.ExpFarbe(linie);
        d.ExpEllipse(*m, false, rx, ry, c, e, rho);
    }
    return 1;
}
int32_t Winkel(float w) { return Mit([w](tExportInterface& d) { d.ExpWinkel(w); }); }

}  // namespace exportinterface_intern

const tExportRueckrufe& kvConExportCallbacks() {
    namespace ei = exportinterface_intern;
    static const tExportRueckrufe tabelle{&ei::MinusEins, &ei::MinusEins,   &ei::Null,       &ei::Folie,
                                          &ei::LinienStil, &ei::Stift,      &ei::Farbe,      &ei::SchraffurStil,
                                          &ei::Farbe,      &ei::Linie,      &ei::PolyLinie,  &ei::Polygon,
                                          &ei::Ellipse,    &ei::Text,       &ei::Bitmap,     &ei::Objekt,
                                          &ei::GruppeBegin, &ei::GruppeEnd, &ei::GefuelltesPolygon,
                                          &ei::GefuellteEllipse, &ei::Winkel};
    return tabelle;
}

void ExportAnbindungSetzen(const tExportAnbindung& a) {
    exportinterface_intern::gAnbindung = a;
    exportinterface_intern::gAnbindung.Gesetzt = true;
}

bool ExportCallbacksAnmelden(tExportInterface* datei, void* kontext) {
    namespace ei = exportinterface_intern;
    tExportAnbindung& a = ei::Anbindung();
    if (datei && a.Begin && a.Begin(kontext, &kvConExportCallbacks()) != 0) {
        ei::gDatei = datei;
        return true;
    }
    ei::gDatei = nullptr;
    return false;
}

void ExportCallbacksAbmelden() {
    namespace ei = exportinterface_intern;
    if (ei::gDatei && ei::Anbindung().End) ei::Anbindung().End();
    ei::gDatei = nullptr;
}

tExportInterface* AktuelleExportDatei() { return exportinterface_intern::gDatei; }
