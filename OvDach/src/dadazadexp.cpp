// The flat exports of the timber interface. Every call on a handle runs one frame: a handle
// without model or with a pending error is refused; a failure of the model operation leaves its
// text in the handle, and the first error text sticks until the handle is closed.
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>

#include "DachIntern.h"
#include "DadaZadModell.h"

namespace dadazadexp {
std::set<const DACH_OcxHandle*>& Lebende() {
    static std::set<const DACH_OcxHandle*> s;
    return s;
}
bool Lebt(const DACH_OcxHandle* h) { return h && Lebende().count(h) != 0; }

void Merken(DACH_OcxHandle* h, const std::string& text) {
    if (h->fehler[0]) return;
    std::strncpy(h->fehler, text.c_str(), sizeof h->fehler - 1);
    h->fehler[sizeof h->fehler - 1] = 0;
}

// Runs the operation on a handle that passes the guard; the failure value otherwise.
template <class R, class F> R Rahmen(DACH_OcxHandle* h, R fehlschlag, F&& tun) {
    if (!Lebt(h)) return fehlschlag;
    if (!h->modell) {
        Merken(h, "Zuerst ein Dach öffnen!");
        return fehlschlag;
    }
    if (h->fehler[0]) return fehlschlag;
    try {
        return tun(*h->modell);
    } catch (const DadaZadFehler& f) {
        Merken(h, f.text);
    } catch (...) {
        Merken(h, "Speicherfehler !");
    }
    return fehlschlag;
}

// The caller's place for a value read; a missing place is an error of the call, not a crash.
template <class T> T& Ziel(T* p) {
    if (!p) throw DadaZadFehler{"es wurde kein Ziel fuer den gelesenen Wert angegeben!"};
    return *p;
}

DACH_OcxHandle* Neu(DACH_Struktur* dach, bool neuesDach, DACH_Struktur** aus) {
    auto* h = new (std::nothrow) DACH_OcxHandle{};
    if (!h) return nullptr;
    Lebende().insert(h);
    try {
        h->modell = new CDadaZad(dach);
        if (neuesDach) {
            h->modell->NewDachstruktur(true);
            if (aus) *aus = h->modell->Dach();
        }
    } catch (const DadaZadFehler& f) {
        Merken(h, f.text);
    } catch (...) {
        Merken(h, "Fehler im Konstruktor von CDadaZad!");
    }
    return h;
}

void Loeschen(DACH_OcxHandle** hv) {
    DACH_OcxHandle* h = *hv;
    Lebende().erase(h);
    delete h->modell;
    delete h;
    *hv = nullptr;
}
}  // namespace dadazadexp

using dadazadexp::Rahmen;
using dadazadexp::Ziel;

OVDACH_API DACH_OcxHandle* DadaZadOeffnen(DACH_Struktur* roof) {
    if (roof && !DachLebt(roof)) return nullptr;
    return dadazadexp::Neu(roof, false, nullptr);
}

OVDACH_API DACH_OcxHandle* DadaZadNeu(DACH_Struktur** roof) {
    if (roof) *roof = nullptr;
    return dadazadexp::Neu(nullptr, true, roof);
}

OVDACH_API int32_t DadaZadSchliessen(DACH_OcxHandle** hv, DACH_Struktur** roof) {
    if (!hv || !dadazadexp::Lebt(*hv)) return 0;
    DACH_OcxHandle* h = *hv;
    const int32_t r = Rahmen(h, 0, [roof](CDadaZad& m) {
        if (!roof) return 1;
        m.NeuerBalken(9999, "NULL", 1, 1);
        *roof = m.Schliessen();
        return 1;
    });
    if (r == 0 && !roof) return 0;
    dadazadexp::Loeschen(hv);
    return r;
}

OVDACH_API void DadaZadDeleteHandle(DACH_Struktur** roof) {
    if (roof && *roof && DachLebt(*roof)) Zozo32FreeHandle(roof);
}

OVDACH_API int32_t DadaZadError(DACH_OcxHandle* h, char* text) {
    if (text) text[0] = 0;
    if (!dadazadexp::Lebt(h) || !h->fehler[0]) return 0;
    if (text) std::memcpy(text, h->fehler, sizeof h->fehler);
    return 1;
}

OVDACH_API int32_t DadaZadSetzeAnzahlKonturPunkte(DACH_OcxHandle* h, int32_t n) {
    return Rahmen(h, 0, [n](CDadaZad& m) { return m.SetzeAnzahlKonturPunkte(n), 1; });
}
OVDACH_API int32_t DadaZadHoleAnzahlKonturPunkte(DACH_OcxHandle* h, int32_t* n) {
    return Rahmen(h, 0, [n](CDadaZad& m) { return Ziel(n) = m.HoleAnzahlKonturPunkte(), 1; });
}
OVDACH_API int32_t DadaZadSetzeKonturPunkt(DACH_OcxHandle* h, int32_t s, double x, double y) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.SetzeKonturPunkt(s, x, y), 1; });
}
OVDACH_API int32_t DadaZadHoleKonturPunkt(DACH_OcxHandle* h, int32_t s, double* x, double* y) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.HoleKonturPunkt(s, &Ziel(x), &Ziel(y)), 1; });
}
OVDACH_API int32_t DadaZadSetzeUeberstand(DACH_OcxHandle* h, int32_t s, double v) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.SetzeUeberstand(s, v), 1; });
}
OVDACH_API int32_t DadaZadHoleUeberstand(DACH_OcxHandle* h, int32_t s, double* v) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return Ziel(v) = m.HoleUeberstand(s), 1; });
}
OVDACH_API int32_t DadaZadSetzeAnzahlKnicke(DACH_OcxHandle* h, int32_t s, int32_t n) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.SetzeAnzahlKnicke(s, n), 1; });
}
OVDACH_API int32_t DadaZadHoleAnzahlKnicke(DACH_OcxHandle* h, int32_t s, int32_t* n) {
    if (n) *n = 0;
    return Rahmen(h, 0, [=](CDadaZad& m) { return Ziel(n) = m.HoleAnzahlKnicke(s), 1; });
}
OVDACH_API int32_t DadaZadSetzeKnickHoehe(DACH_OcxHandle* h, int32_t s, int32_t k, double v) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.SetzeKnickHoehe(s, k, v), 1; });
}
OVDACH_API int32_t DadaZadHoleKnickHoehe(DACH_OcxHandle* h, int32_t s, int32_t k, double* v) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return Ziel(v) = m.HoleKnickHoehe(s, k), 1; });
}
OVDACH_API int32_t DadaZadSetzeKnickNeigung(DACH_OcxHandle* h, int32_t s, int32_t k, double v) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.SetzeKnickNeigung(s, k, v), 1; });
}
OVDACH_API int32_t DadaZadHoleKnickNeigung(DACH_OcxHandle* h, int32_t s, int32_t k, double* v) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return Ziel(v) = m.HoleKnickNeigung(s, k), 1; });
}
OVDACH_API int32_t DadaZadSetzeUeberAlleGebaeude(DACH_OcxHandle* h, int32_t v) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.SetzeUeberAlleGebaeude(v), 1; });
}
OVDACH_API int32_t DadaZadHoleUeberAlleGebaeude(DACH_OcxHandle* h, int32_t* v) {
    if (v) *v = -1;
    return Rahmen(h, 0, [=](CDadaZad& m) { return Ziel(v) = m.HoleUeberAlleGebaeude(), 1; });
}
OVDACH_API int32_t DadaZadHoleAbstandZumKniestock(DACH_OcxHandle* h, double* v) {
    if (v) *v = 0;
    return Rahmen(h, 0, [=](CDadaZad& m) { return Ziel(v) = m.HoleAbstandZumKniestock(), 1; });
}

namespace dadazadexp {
// Copies a data block of the handle's model from the caller's block inside the frame; a missing
// block is the given error.
template <class B> int32_t Setzen(DACH_OcxHandle* h, B CDadaZad::*feld, const B* quelle, const char* fehlt) {
    return Rahmen(h, 0, [=](CDadaZad& m) {
        if (!quelle) throw DadaZadFehler{fehlt};
        m.*feld = *quelle;
        return 1;
    });
}
// Copies a data block of the handle's model into the caller's block inside the frame.
template <class B> int32_t Holen(DACH_OcxHandle* h, B CDadaZad::*feld, B* ziel, const char* fehlt) {
    return Rahmen(h, 0, [=](CDadaZad& m) {
        if (!ziel) throw DadaZadFehler{fehlt};
        *ziel = m.*feld;
        return 1;
    });
}
}  // namespace dadazadexp

OVDACH_API int32_t DadaZadSetzeDatenAllg(DACH_OcxHandle* h, const DACH_OcxAllg* b) {
    return dadazadexp::Setzen(h, &CDadaZad::allg_, b, "es konnten keine allgemeinen Dachdaten gesetzt werden!");
}
OVDACH_API int32_t DadaZadHoleDatenAllg(DACH_OcxHandle* h, DACH_OcxAllg* b) {
    return dadazadexp::Holen(h, &CDadaZad::allg_, b, "es konnten keine allgemeinen Dachdaten gelesen werden!");
}
OVDACH_API int32_t DadaZadSetzeDatenDetails(DACH_OcxHandle* h, const DACH_OcxDetails* b) {
    return Rahmen(h, 0, [b](CDadaZad& m) {
        if (!b) throw DadaZadFehler{"es konnten keine Dachdetails gesetzt werden!"};
        m.SetzeDatenDetails(*b);
        return 1;
    });
}
OVDACH_API int32_t DadaZadHoleDatenDetails(DACH_OcxHandle* h, DACH_OcxDetails* b) {
    // Read also while an error is pending.
    if (!dadazadexp::Lebt(h) || !h->modell) return 0;
    if (!b) {
        dadazadexp::Merken(h, "es konnten keine Dachdetails gelesen werden!");
        return 0;
    }
    *b = h->modell->details_;
    return 1;
}
OVDACH_API int32_t DadaZadSetzeDatenHlzAbmes(DACH_OcxHandle* h, const DACH_OcxHlzAbmes* b) {
    return dadazadexp::Setzen(h, &CDadaZad::abmes_, b, "es konnten keine Holzabmessungen gesetzt werden!");
}
OVDACH_API int32_t DadaZadHoleDatenHlzAbmes(DACH_OcxHandle* h, DACH_OcxHlzAbmes* b) {
    return dadazadexp::Holen(h, &CDadaZad::abmes_, b, "es konnten keine Holzabmessungen gelesen werden!");
}
OVDACH_API int32_t DadaZadSetzeDatenHlzKonst(DACH_OcxHandle* h, const DACH_OcxHlzKonst* b) {
    return dadazadexp::Setzen(h, &CDadaZad::konst_, b,
                              "es konnten keine Informationen der Holzkonstruktion gesetzt werden!");
}
OVDACH_API int32_t DadaZadHoleDatenHlzKonst(DACH_OcxHandle* h, DACH_OcxHlzKonst* b) {
    return dadazadexp::Holen(h, &CDadaZad::konst_, b,
                             "es konnten keine Informationen der Holzkonstruktion gelesen werden!");
}

OVDACH_API int32_t DadaZadNeueFlaeche(DACH_OcxHandle* h, int32_t art) {
    return Rahmen(h, 0, [art](CDadaZad& m) {
        if (!m.Dach()) m.NewDachstruktur(true);
        m.NeueFlaeche(art);
        return 1;
    });
}
OVDACH_API int32_t DadaZadSetzePunkt(DACH_OcxHandle* h, double x, double y, double z) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.SetzePunkt(x, y, z), 1; });
}
OVDACH_API int32_t DadaZadSetFlaechenID(DACH_OcxHandle* h, int32_t id) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.SetFlaechenID(id), 1; });
}
OVDACH_API int32_t DadaZadGetAnzahlFlaechen(DACH_OcxHandle* h) {
    return Rahmen(h, 0, [](CDadaZad& m) { return m.AnzahlFlaechen(); });
}
OVDACH_API int32_t DadaZadGetAnzahlKanten(DACH_OcxHandle* h, int32_t f) {
    return Rahmen(h, 0, [f](CDadaZad& m) { return m.AnzahlKanten(f); });
}
OVDACH_API int32_t DadaZadGetFlaechenTyp(DACH_OcxHandle* h, int32_t f) {
    return Rahmen(h, 0, [f](CDadaZad& m) { return m.FlaechenWert(f, 0); });
}
OVDACH_API int32_t DadaZadGetFlaechenVater(DACH_OcxHandle* h, int32_t f) {
    return Rahmen(h, 0, [f](CDadaZad& m) { return m.FlaechenWert(f, 1); });
}
OVDACH_API int32_t DadaZadGetGaubenID(DACH_OcxHandle* h, int32_t f) {
    return Rahmen(h, 0, [f](CDadaZad& m) { return m.FlaechenWert(f, 2); });
}
OVDACH_API int32_t DadaZadGetFlaechenID(DACH_OcxHandle* h, int32_t f) {
    if (!dadazadexp::Lebt(h) || !h->modell || h->fehler[0]) return Rahmen(h, 0, [](CDadaZad&) { return 0; });
    return Rahmen(h, -1, [f](CDadaZad& m) { return m.FlaechenWert(f, 3); });
}
OVDACH_API double DadaZadGetFlaechenNeigung(DACH_OcxHandle* h, int32_t f) {
    return Rahmen(h, 0.0, [f](CDadaZad& m) { return m.FlaechenNeigung(f); });
}
OVDACH_API double DadaZadGetFlaechenRichtung(DACH_OcxHandle* h, int32_t f) {
    return Rahmen(h, 0.0, [f](CDadaZad& m) { return m.FlaechenRichtung(f); });
}
OVDACH_API int32_t DadaZadGetDachkanteAktiv(DACH_OcxHandle* h, int32_t f, int32_t k) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.KanteNr(f, k).art > 0 ? 1 : 0; });
}
OVDACH_API int32_t DadaZadGetDachkantenTyp(DACH_OcxHandle* h, int32_t f, int32_t k) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return std::abs(m.KanteNr(f, k).art); });
}
OVDACH_API int32_t DadaZadGetDachkantenNachbarflaeche(DACH_OcxHandle* h, int32_t f, int32_t k) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.KanteNr(f, k).nachbar + 1; });
}
OVDACH_API int32_t DadaZadGetDachkantenPunktAnfang(DACH_OcxHandle* h, int32_t f, int32_t k, float* p) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.KantenPunkt(f, k, false, &Ziel(p)), 1; });
}
OVDACH_API int32_t DadaZadGetDachkantenPunktEnde(DACH_OcxHandle* h, int32_t f, int32_t k, float* p) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.KantenPunkt(f, k, true, &Ziel(p)), 1; });
}

OVDACH_API int32_t DadaZadNeuerBalken(DACH_OcxHandle* h, int32_t art, const char* name, double breite, double hoehe) {
    return Rahmen(h, 0, [=](CDadaZad& m) {
        // A file member whose file cannot be read is an error, not a silent success.
        if (!m.NeuerBalken(art, name, breite * 100, hoehe * 100))
            throw DadaZadFehler{std::string("Die Datei des Balkens kann nicht gelesen werden: ") + (name ? name : "")};
        return 1;
    });
}
OVDACH_API int32_t DadaZadBalkenSetzeGeo(DACH_OcxHandle* h, int32_t flag, double a, double b, double c) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.BalkenSetzeGeo(flag, a, b, c), 1; });
}
OVDACH_API int32_t DadaZadGetAnzahlBalken(DACH_OcxHandle* h) {
    return Rahmen(h, 0, [](CDadaZad& m) { return m.AnzahlBalken(); });
}
OVDACH_API int32_t DadaZadGetBalken(DACH_OcxHandle* h, int32_t index, DACH_OcxBalken* out) {
    return Rahmen(h, 0, [=](CDadaZad& m) {
        if (!out) throw DadaZadFehler{"Unzulaessiger Dachbalkenindex (DadaZadGetBalken) !"};
        try {
            m.GetBalken(index, out);
        } catch (...) {
            DadaZadFreeSlaps(out);
            throw;
        }
        return 1;
    });
}
OVDACH_API void DadaZadFreeSlaps(DACH_OcxBalken* b) {
    if (!b) return;
    for (int32_t i = 0; b->teile && i < b->teileAnzahl; ++i) {
        delete[] b->teile[i].erste;
        delete[] b->teile[i].zweite;
    }
    delete[] b->teile;
    b->teile = nullptr;
    b->teileAnzahl = 0;
}

OVDACH_API int32_t DadaZadDachAnalyse(DACH_OcxHandle* h, int32_t mitInnen) {
    return Rahmen(h, 0, [=](CDadaZad& m) { return m.DachAnalyse(mitInnen), 1; });
}
OVDACH_API int32_t DadaZadBerechneHolzkonstruktion(DACH_OcxHandle* h) {
    return Rahmen(h, 0, [](CDadaZad& m) { return m.BerechneHolzkonstruktion(), 1; });
}
OVDACH_API int32_t DadaZadSetFussPfette(DACH_OcxHandle* h, const double* linie) {
    return Rahmen(h, 0, [linie](CDadaZad& m) { return linie && m.SetFussPfette(linie) ? 1 : 0; });
}
OVDACH_API int32_t Dach_Zarn_SetzeOeffnungskoordinaten(DACH_OcxHandle* h) {
    return Rahmen(h, 0, [](CDadaZad& m) { return m.SetzeOeffnungskoordinaten() ? 1 : 0; });
}
