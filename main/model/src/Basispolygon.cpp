// Outline polygons: point list editing, geometry, cutting and clamping, the memory image of the
// plain 2D polygon and its drawing. See Basispolygon.h.
#include "Basispolygon.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "Fangkandidaten.h"
#include "Strecken.h"
#include "GeclipptZeichnen.h"
#include "Konstruktionslinien.h"
#include "Selektierbares.h"
#include "Windowshilfen.h"
#include "Meldungen.h"
#include "Zahlen.h"

namespace basispolygon_intern {

constexpr int32_t kWachstum = 20;
constexpr int32_t kKopfGroesse = 20;
constexpr int32_t kVersion = 0;

inline int32_t Nach(int32_t i, int32_t n) { return i + 1 == n ? 0 : i + 1; }
inline float& Achse(tV2& p, int32_t a) { return a == 0 ? p.x : p.y; }
inline float AchseC(const tV2& p, int32_t a) { return a == 0 ? p.x : p.y; }

tV2* NeuesFeld(int32_t kapazitaet) { return static_cast<tV2*>(AllocGlobal(kapazitaet, sizeof(tV2))); }

}  // namespace basispolygon_intern

namespace bpi = basispolygon_intern;

void tWeltAbbildung::WeltZuBild(const tV2& p, int32_t& x, int32_t& y) const {
    x = RundeBegrenzt(p.x * sx + dx);
    y = RundeBegrenzt(p.y * sy + dy);
}
void tWeltAbbildung::BildZuWelt(int32_t x, int32_t y, tV2& p) const {
    p = {sx != 0 ? (x - dx) / sx : 0, sy != 0 ? (y - dy) / sy : 0};
}

void EnginePolygonFreigeben(tEnginePolygon& p) {
    void* z = p.Punkte;
    FreeGlobalNil(z);
    p = {};
}

// ---- tV2Punkte ----
tV2Punkte::tV2Punkte(int32_t n) {
    Kapazitaet = std::max(n, 4);
    Punkte_ = bpi::NeuesFeld(Kapazitaet);
    if (!Punkte_) throw tStillerAbbruch{};
}
tV2Punkte::~tV2Punkte() {
    void* z = Punkte_;
    FreeGlobalNil(z);
}
bool tV2Punkte::PunktAnhaengen(const tV2& p) {
    if (Anzahl >= Kapazitaet) {
        void* neu = ReAllocGlobal(Punkte_, Kapazitaet + bpi::kWachstum, sizeof(tV2));
        if (!neu) return false;
        Punkte_ = static_cast<tV2*>(neu);
        Kapazitaet += bpi::kWachstum;
    }
    Punkte_[Anzahl++] = p;
    if (Anzahl == 2) V2Richtung(Punkte_[1], Punkte_[0], Richtung_);
    return true;
}

// ---- tBasispolygon: construction ----
tBasispolygon::tBasispolygon(int32_t n) { Reservieren(std::max(n, 4)); }

void tBasispolygon::Reservieren(int32_t kapazitaet) {
    PunkteFeld = bpi::NeuesFeld(kapazitaet);
    if (!PunkteFeld) throw tStillerAbbruch{};
    Kapazitaet = kapazitaet;
}

tBasispolygon::~tBasispolygon() {
    void* z = PunkteFeld;
    FreeGlobalNil(z);
}

tBasispolygon* tBasispolygon::CreateMitArray(int32_t n, tV2* punkte) {
    if (!punkte || n < 0) return nullptr;
    auto* p = new tBasispolygon();
    p->PunkteFeld = punkte;
    p->Anzahl = p->Kapazitaet = n;
    p->GrenzenAktualisieren();
    return p;
}

namespace basispolygon_intern {
// A new polygon of class T (capacity first, then the class's own constructor arguments) holding
// the points; nil when it cannot be had.
template <class T, class... A> T* NeuMitPunkten(int32_t kapazitaet, const tV2* punkte, int32_t n, A... a) {
    try {
        auto* p = new T(kapazitaet, a...);
        if (n > 0) std::memcpy(p->PunkteFeld, punkte, sizeof(tV2) * n);
        p->Anzahl = n;
        p->GrenzenAktualisieren();
        return p;
    } catch (const tStillerAbbruch&) {
        return nullptr;
    }
}
}  // namespace basispolygon_intern

tBasispolygon* tBasispolygon::CreateAusListe(const tListe* liste) {
    if (!liste || liste->Anzahl <= 0 || !liste->Eintraege) return nullptr;
    std::vector<tV2> p(liste->Anzahl);
    for (int32_t i = 0; i < liste->Anzahl; ++i) std::memcpy(&p[i], liste->Eintraege + 16 * i, 8);
    return bpi::NeuMitPunkten<tBasispolygon>(liste->Anzahl + 1, p.data(), liste->Anzahl);
}

tBasispolygon* tBasispolygon::CreateKopie(const tBasispolygon* andere, int32_t minimum) {
    if (!andere || andere->Anzahl < minimum) return nullptr;
    tBasispolygon* p = bpi::NeuMitPunkten<tBasispolygon>(andere->Anzahl, andere->PunkteFeld, andere->Anzahl);
    if (p) p->Merker = andere->Merker;
    return p;
}

tBasispolygon* tBasispolygon::CreateAusPunkten(const tV2* punkte, int32_t last, int32_t minimum) {
    if (!punkte || last + 1 < minimum || last < -1) return nullptr;
    return bpi::NeuMitPunkten<tBasispolygon>(last + 2, punkte, last + 1);
}

tBasispolygon* tBasispolygon::CreateAusPunkten3(const tV3* punkte, int32_t last, int32_t minimum) {
    if (!punkte || last + 1 < minimum || last < -1) return nullptr;
    std::vector<tV2> p(last + 1);
    for (int32_t i = 0; i <= last; ++i) p[i] = {punkte[i].x, punkte[i].y};
    return bpi::NeuMitPunkten<tBasispolygon>(last + 2, p.data(), last + 1);
}

bool tBasispolygon::PunkteErsetzen(const tV2* punkte, int32_t n) {
    if (n > Kapazitaet) {
        tV2* neu = bpi::NeuesFeld(n);
        if (!neu) return false;
        void* alt = PunkteFeld;
        FreeGlobalNil(alt);
        PunkteFeld = neu;
        Kapazitaet = n;
    }
    if (n > 0) std::memmove(PunkteFeld, punkte, sizeof(tV2) * n);
    Anzahl = n;
    return true;
}

// ---- point list ----
bool tBasispolygon::Leeren() { return SetzeAnzahl(0); }
bool tBasispolygon::SetzeAnzahl(int32_t n) {
    if (n > Kapazitaet || n < 0) return false;
    Anzahl = n;
    return true;
}
bool tBasispolygon::SetzeAnzahlMitKapazitaet(int32_t n) {
    if (n < 0) return false;
    if (n > Kapazitaet) {
        void* neu = ReAllocGlobal(PunkteFeld, n, sizeof(tV2));
        if (!neu) return false;
        PunkteFeld = static_cast<tV2*>(neu);
        Kapazitaet = n;
    }
    Anzahl = n;
    return true;
}
int32_t tBasispolygon::nPunkte() { return Anzahl; }
tV2* tBasispolygon::Punkte() { return PunkteFeld; }
void tBasispolygon::Punkt(int32_t i, tV2& r) {
    if (Anzahl <= 0) return;
    r = PunkteFeld[((i % Anzahl) + Anzahl) % Anzahl];
}
int32_t* tBasispolygon::AnzahlRef() { return &Anzahl; }
tV2** tBasispolygon::PunkteRef() { return &PunkteFeld; }
tV2* tBasispolygon::PunktRef(int32_t i) {
    if (Anzahl <= 0) return nullptr;
    return &PunkteFeld[((i % Anzahl) + Anzahl) % Anzahl];
}
void tBasispolygon::GrenzenAktualisieren() { GetMinMax(Min, Max); }

bool tBasispolygon::PunktAnhaengen(const tV2& p) {
    if (Anzahl >= Kapazitaet) {
        void* neu = ReAllocGlobal(PunkteFeld, Kapazitaet + bpi::kWachstum, sizeof(tV2));
        if (!neu) return false;
        PunkteFeld = static_cast<tV2*>(neu);
        Kapazitaet += bpi::kWachstum;
    }
    PunkteFeld[Anzahl++] = p;
    GrenzenAktualisieren();
    return true;
}

bool tBasispolygon::PunktAnhaengenOhneDoppel(const tV2& p) {
    return HatEckpunkt(p) ? false : PunktAnhaengen(p);
}

bool tBasispolygon::PunktEinfuegen(const tV2& p, int32_t i) {
    if (i < 0 || i > Anzahl) return false;
    const int32_t kap = Anzahl >= Kapazitaet ? Kapazitaet + bpi::kWachstum : Kapazitaet;
    tV2* neu = bpi::NeuesFeld(kap);
    if (!neu) return false;
    if (i > 0) std::memcpy(neu, PunkteFeld, sizeof(tV2) * i);
    neu[i] = p;
    if (Anzahl > i) std::memcpy(neu + i + 1, PunkteFeld + i, sizeof(tV2) * (Anzahl - i));
    void* alt = PunkteFeld;
    FreeGlobalNil(alt);
    PunkteFeld = neu;
    Kapazitaet = kap;
    ++Anzahl;
    GrenzenAktualisieren();
    return true;
}

bool tBasispolygon::PunktLoeschen(int32_t i) {
    if (i < 0 || i >= Anzahl) return false;
    const int32_t n = Anzahl - 1;
    tV2* neu = nullptr;
    if (n > 0) {
        neu = bpi::NeuesFeld(n);
        if (!neu) return false;
        if (i > 0) std::memcpy(neu, PunkteFeld, sizeof(tV2) * i);
        if (n > i) std::memcpy(neu + i, PunkteFeld + i + 1, sizeof(tV2) * (n - i));
    }
    void* alt = PunkteFeld;
    FreeGlobalNil(alt);
    PunkteFeld = neu;
    Kapazitaet = n;
    Anzahl = n;
    return true;
}

void tBasispolygon::GetMinMax(tV2& min, tV2& max) { GetMinMaxSystem(min, max, {1, 0}, {0, 1}); }

void tBasispolygon::GetMinMaxSystem(tV2& min, tV2& max, const tV2& u, const tV2& v) {
    if (Anzahl <= 0) {
        min = max = {0, 0};
        return;
    }
    for (int32_t i = 0; i < Anzahl; ++i) {
        const tV2 q{V2Skalarprodukt(PunkteFeld[i], u), V2Skalarprodukt(PunkteFeld[i], v)};
        if (i == 0) {
            min = max = q;
        } else {
            V2Minimum(min, q);
            V2Maximum(max, q);
        }
    }
}

// The points are pairs (segments 0-1, 2-3, ...); each round appends the far end of the first
// unused segment that starts or ends at the chain's last point without turning back. A segment
// whose far end is the chain's first point closes the ring and adds nothing.
tBasispolygon* tBasispolygon::SegmenteVerketten() {
    if (Anzahl % 2 != 0) return nullptr;
    tBasispolygon* r = bpi::NeuMitPunkten<tBasispolygon>(Anzahl, PunkteFeld, std::min(Anzahl, 2));
    if (!r || Anzahl == 0) return r;
    std::vector<bool> benutzt(Anzahl, false);
    for (int32_t runde = 0; runde < Anzahl / 2; ++runde) {
        const tV2 letzter = r->PunkteFeld[r->Anzahl - 1];
        const tV2 vorletzter = r->PunkteFeld[r->Anzahl - 2];
        for (int32_t j = 2; j < Anzahl; j += 2) {
            if (benutzt[j]) continue;
            const int32_t c = j + 1;
            int32_t weiter = -1;
            if (V2FastGleich(PunkteFeld[j], letzter) && !V2FastGleich(PunkteFeld[c], vorletzter))
                weiter = c;
            else if (V2FastGleich(PunkteFeld[c], letzter) && !V2FastGleich(PunkteFeld[j], vorletzter))
                weiter = j;
            if (weiter < 0) continue;
            benutzt[j] = true;
            if (!V2FastGleich(PunkteFeld[weiter], r->PunkteFeld[0])) r->PunktAnhaengen(PunkteFeld[weiter]);
            break;
        }
    }
    return r;
}

bool tBasispolygon::UeberfluessigePunkteEntfernen(float winkel, float laenge) {
    int32_t n = Anzahl;
    const bool weg = V2PunkteAusduennen(PunkteFeld, Anzahl - 1, n, winkel, laenge);
    Anzahl = n;
    return weg;
}

bool tBasispolygon::UeberfluessigePunkteMarkieren(uint8_t* marken, float winkel, float laenge) {
    int32_t n = Anzahl;
    const bool weg = V2PunkteAusduennenMitMarken(PunkteFeld, Anzahl - 1, n, winkel, laenge, marken);
    Anzahl = n;
    return weg;
}

void tBasispolygon::UmgeklappteKantenEntfernen(tBasispolygon* vorlage) {
    if (!vorlage || vorlage->Anzahl != Anzahl || Anzahl < 3) return;
    const int32_t n = Anzahl;
    std::vector<tV2> neu;
    neu.reserve(n);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t prev = (i + n - 1) % n, next = (i + 1) % n, next2 = (next + 1) % n;
        tV2 eigen, vorl;
        V2Richtung(PunkteFeld[next], PunkteFeld[i], eigen);
        V2Richtung(vorlage->PunkteFeld[next], vorlage->PunkteFeld[i], vorl);
        if (V2FastGleich(eigen, vorl)) {
            neu.push_back(PunkteFeld[i]);
            continue;
        }
        tV2 s;
        if (GeradenSchnittpunkt(PunkteFeld[prev], PunkteFeld[i], PunkteFeld[next2], PunkteFeld[next], s))
            neu.push_back(s);
        ++i;   // the next corner is skipped
    }
    Leeren();
    for (const tV2& p : neu) PunktAnhaengen(p);
}

bool tBasispolygon::Linksrum() { return V2PolygonLinksrum(PunkteFeld, Anzahl - 1); }
void tBasispolygon::Umdrehen() { V2PolygonUmdrehen(PunkteFeld, Anzahl - 1); }
void tBasispolygon::LinksrumMachen() {
    if (!Linksrum()) Umdrehen();
}
void tBasispolygon::RechtsrumMachen() {
    if (Linksrum()) Umdrehen();
}
bool tBasispolygon::UeberschneidetSich() { return V2PolygonUeberschneidetSich(PunkteFeld, Anzahl - 1); }
bool tBasispolygon::UeberschneidetSichOderZuNah(float d) {
    if (UeberschneidetSich()) return true;
    for (int32_t i = 0; i < Anzahl; ++i)
        if (V2PunktUeberfluessig(PunkteFeld[(i + Anzahl - 1) % Anzahl], PunkteFeld[i],
                                 PunkteFeld[bpi::Nach(i, Anzahl)], d, d))
            return true;
    return false;
}

tBasispolygon* tBasispolygon::KonkaveEckenEntfernt() {
    tV2* neu = nullptr;
    int32_t n = 0;
    V2PolygonKonvexAusduennen(PunkteFeld, Anzahl - 1, neu, n);
    tBasispolygon* r = CreateAusPunkten(neu, n - 1, 0);
    delete[] neu;
    return r;
}

void tBasispolygon::Verschieben(const tV2& d) {
    for (int32_t i = 0; i < Anzahl; ++i) V2AddiereAuf(PunkteFeld[i], d);
    GrenzenAktualisieren();
}

void tBasispolygon::Transformieren(const tTransformMitDet& m) {
    for (int32_t i = 0; i < Anzahl; ++i) {
        tV2 r;
        V2MitMatrix(PunkteFeld[i], m.Matrix, r);
        PunkteFeld[i] = r;
    }
    if (m.Determinante < 0) Umdrehen();
    GrenzenAktualisieren();
}

bool tBasispolygon::HatEckpunkt(const tV2& p) {
    for (int32_t i = 0; i < Anzahl; ++i)
        if (V2FastGleich(PunkteFeld[i], p)) return true;
    return false;
}

bool tBasispolygon::NaechsteKante(const tV2& p, float& abstand, int32_t& i, int32_t& j) {
    abstand = 1000;
    bool gefunden = false;
    for (int32_t k = 0; k < Anzahl; ++k) {
        const int32_t l = bpi::Nach(k, Anzahl);
        float d = 0;
        if (V2AbstandZurStreckeExakt(p, PunkteFeld[k], PunkteFeld[l], d) && d < abstand) {
            abstand = d;
            i = k;
            j = l;
            gefunden = true;
        }
    }
    return gefunden;
}

bool tBasispolygon::PunktInnen(const tV2& p) {
    return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y &&
           V2PunktImPolygon(p, PunkteFeld, Anzahl - 1);
}
bool tBasispolygon::PunktInnenOderEckpunkt(const tV2& p) { return PunktInnen(p) || HatEckpunkt(p); }

bool tBasispolygon::PunktInnenEX(const tV2& p, bool eckenZaehlen, bool randZaehlt) {
    const bool innen = PunktInnen(p);
    if (eckenZaehlen && !randZaehlt) return innen;
    if (!eckenZaehlen && HatEckpunkt(p)) return false;
    if (!randZaehlt && PunktAufRand(p)) return false;
    if (randZaehlt && !innen) return PunktAufRand(p);
    return innen;
}

bool tBasispolygon::PunktAufRand(const tV2& p) { return V2PunktAufRand(p, PunkteFeld, Anzahl - 1); }
int32_t tBasispolygon::KanteMitPunkt(const tV2& p) { return V2KanteMitPunkt(p, PunkteFeld, Anzahl - 1); }
int32_t tBasispolygon::KanteMitPunktOhneEcke(const tV2& p) { return HatEckpunkt(p) ? -1 : KanteMitPunkt(p); }

bool tBasispolygon::GeradeSchneidet(const tV2& a, const tV2& b, bool aufStrecke, tV2& von, tV2& bis, tV2& s) {
    return V2GeradeSchneidetPolygon(a, b, aufStrecke, von, bis, s, PunkteFeld, Anzahl - 1);
}
bool tBasispolygon::GeradeSchneidetEX(const tV2& a, const tV2& b, bool aufStrecke, bool auchEcken, tV2& von,
                                      tV2& bis, tV2& s) {
    return V2GeradeSchneidetPolygonEX(a, b, aufStrecke, auchEcken, von, bis, s, PunkteFeld, Anzahl - 1);
}

bool tBasispolygon::StreckeSchneidet(const tV2& a, const tV2& b, bool auchEnden, bool naechster, tV2& s) {
    float best = naechster ? 10000 : -10000;
    bool gefunden = false;
    for (int32_t i = 0; i < Anzahl; ++i) {
        tV2 q;
        if (!StreckenSchneiden(a, b, PunkteFeld[i], PunkteFeld[bpi::Nach(i, Anzahl)], q)) continue;
        if (!auchEnden && (V2FastGleich(q, a) || V2FastGleich(q, b))) continue;
        const float d = V2Abstand(a, q);
        if (naechster ? d < best : d > best) {
            best = d;
            s = q;
            gefunden = true;
        }
    }
    return gefunden;
}

tV2* tBasispolygon::PunkteKopieren(int32_t& n) {
    n = Anzahl;
    if (Anzahl <= 0) return nullptr;
    tV2* r = bpi::NeuesFeld(Anzahl);
    if (r) std::memcpy(r, PunkteFeld, sizeof(tV2) * Anzahl);
    return r;
}

namespace basispolygon_intern {
bool GrenzenTreffen(const tBasispolygon& a, const tBasispolygon& b) {
    return !(b.Max.x < a.Min.x || b.Min.x > a.Max.x || b.Max.y < a.Min.y || b.Min.y > a.Max.y);
}
}  // namespace basispolygon_intern

bool tBasispolygon::Ueberlappt(tBasispolygon* andere) {
    if (!andere || !bpi::GrenzenTreffen(*this, *andere)) return false;
    return !V2PolygoneDisjunkt(PunkteFeld, Anzahl - 1, andere->PunkteFeld, andere->Anzahl - 1);
}

int32_t tBasispolygon::NaechsterEckpunkt(const tV2& p, float& abstand) {
    return V2NaechsterPunkt(PunkteFeld, Anzahl - 1, p, abstand);
}
double tBasispolygon::Flaeche() { return V2PolygonFlaecheBetrag(PunkteFeld, Anzahl - 1); }
void tBasispolygon::Mittelpunkt(tV2& r) { V2PolygonMittelpunkt(PunkteFeld, Anzahl - 1, r); }
void tBasispolygon::XBegrenzen(float lo, float hi) { V2XBegrenzen(PunkteFeld, Anzahl - 1, lo, hi); }
void tBasispolygon::YBegrenzen(float lo, float hi) { V2YBegrenzen(PunkteFeld, Anzahl - 1, lo, hi); }

void tBasispolygon::KanteSetzen(int32_t achse, bool maximum, float v) {
    const float grenze = bpi::AchseC(maximum ? Max : Min, achse);
    for (int32_t i = 0; i < Anzahl; ++i) {
        float& w = bpi::Achse(PunkteFeld[i], achse);
        if (w == grenze) w = v;
    }
    for (int32_t i = 0; i < Anzahl; ++i) {
        float& w = bpi::Achse(PunkteFeld[i], achse);
        if (maximum ? w > v : w < v) w = v;
    }
}
void tBasispolygon::LinkeKanteSetzen(float v) { KanteSetzen(0, false, v); }
void tBasispolygon::UntereKanteSetzen(float v) { KanteSetzen(1, false, v); }
void tBasispolygon::RechteKanteSetzen(float v) { KanteSetzen(0, true, v); }
void tBasispolygon::ObereKanteSetzen(float v) { KanteSetzen(1, true, v); }

void tBasispolygon::Ausbuchten(int32_t achse, bool maximum, float v) {
    const float grenze = bpi::AchseC(maximum ? Max : Min, achse);
    std::vector<tV2> neu;
    neu.reserve(Anzahl + 4);
    for (int32_t i = 0; i < Anzahl; ++i) {
        const tV2& a = PunkteFeld[i];
        const tV2& b = PunkteFeld[bpi::Nach(i, Anzahl)];
        neu.push_back(a);
        if (bpi::AchseC(a, achse) == grenze && bpi::AchseC(b, achse) == grenze) {
            tV2 a2 = a, b2 = b;
            bpi::Achse(a2, achse) = v;
            bpi::Achse(b2, achse) = v;
            neu.push_back(a2);
            neu.push_back(b2);
        }
    }
    PunkteErsetzen(neu.data(), static_cast<int32_t>(neu.size()));
}
void tBasispolygon::LinksAusbuchten(float v) { Ausbuchten(0, false, v); }
void tBasispolygon::UntenAusbuchten(float v) { Ausbuchten(1, false, v); }
void tBasispolygon::RechtsAusbuchten(float v) { Ausbuchten(0, true, v); }
void tBasispolygon::ObenAusbuchten(float v) { Ausbuchten(1, true, v); }

void tBasispolygon::BereichEinpassen(int32_t achse, float lo, float hi) {
    const float mi = bpi::AchseC(Min, achse), ma = bpi::AchseC(Max, achse);
    if (mi < lo && ma > hi) {
        for (int32_t i = 0; i < Anzahl; ++i) {
            float& w = bpi::Achse(PunkteFeld[i], achse);
            w = std::fmin(std::fmax(w, lo), hi);
        }
    } else if (mi > lo && ma < hi) {
        for (int32_t i = 0; i < Anzahl; ++i) {
            float& w = bpi::Achse(PunkteFeld[i], achse);
            if (w == mi)
                w = lo;
            else if (w == ma)
                w = hi;
        }
    }
}
void tBasispolygon::XBereichEinpassen(float lo, float hi) { BereichEinpassen(0, lo, hi); }
void tBasispolygon::YBereichEinpassen(float lo, float hi) { BereichEinpassen(1, lo, hi); }

int32_t tBasispolygon::Vergleich(int32_t achse, tBasispolygon* andere) {
    if (!andere) return 0;
    const float mi = bpi::AchseC(Min, achse), ma = bpi::AchseC(Max, achse);
    const float ami = bpi::AchseC(andere->Min, achse), ama = bpi::AchseC(andere->Max, achse);
    if (ami < mi || ama > ma) return 1;
    if (ami > mi || ama < ma) return -1;
    return 0;
}
int32_t tBasispolygon::XVergleich(tBasispolygon* andere) { return Vergleich(0, andere); }
int32_t tBasispolygon::YVergleich(tBasispolygon* andere) { return Vergleich(1, andere); }

void tBasispolygon::Abschneiden(int32_t achse, const tV2& a, const tV2& b, float v, bool behalteKleiner,
                                bool startSuchen) {
    const int32_t n = Anzahl;
    if (n < 2) return;
    auto behalten = [&](int32_t i) {
        const float w = bpi::AchseC(PunkteFeld[i % n], achse);
        return behalteKleiner ? w <= v : w >= v;
    };
    std::vector<tV2> neu;
    neu.reserve(n + 4);
    auto schnitt = [&](int32_t i) {
        tV2 s;
        if (GeradenSchnittpunkt(PunkteFeld[i % n], PunkteFeld[(i + 1) % n], a, b, s)) neu.push_back(s);
    };
    const bool ersteWeg = !behalten(0) && !behalten(1);
    if (!ersteWeg || !startSuchen) {
        for (int32_t i = 0; i < n; ++i) {
            const bool ki = behalten(i), kn = behalten(i + 1);
            if (ki) neu.push_back(PunkteFeld[i]);
            if (ki != kn) schnitt(i);
        }
    } else {
        int32_t start = n - 1;   // the nearest edge before the first that is not wholly removed
        while (start > 0 && !behalten(start) && !behalten(start + 1)) --start;
        bool ersterAustritt = true;
        for (int32_t k = 0; k < n; ++k) {
            const int32_t i = (start + k) % n;
            const bool ki = behalten(i), kn = behalten(i + 1);
            if (ki && kn) {
                neu.push_back(PunkteFeld[i]);
                neu.push_back(PunkteFeld[(i + 1) % n]);
            } else if (ki && !kn) {
                if (!ersterAustritt) neu.push_back(PunkteFeld[i]);
                ersterAustritt = false;
                schnitt(i);
            } else if (!ki && kn) {
                schnitt(i);
            }
        }
    }
    PunkteErsetzen(neu.data(), static_cast<int32_t>(neu.size()));
}
void tBasispolygon::BeiXAbschneiden(const tV2& a, const tV2& b, float v, bool behalteKleiner) {
    Abschneiden(0, a, b, v, behalteKleiner, true);
}
void tBasispolygon::BeiYAbschneiden(const tV2& a, const tV2& b, float v, bool behalteKleiner) {
    Abschneiden(1, a, b, v, behalteKleiner, false);
}

void tBasispolygon::YVerschieben(float d) {
    for (int32_t i = 0; i < Anzahl; ++i) PunkteFeld[i].y += d;
}

bool tBasispolygon::BeruehrtEcke(tBasispolygon* andere) {
    if (!andere || Anzahl == 0) return false;
    for (int32_t k = 0; k < Anzahl; ++k) {
        if (!andere->HatEckpunkt(PunkteFeld[k])) continue;
        return andere->HatEckpunkt(PunkteFeld[bpi::Nach(k, Anzahl)]) ||
               andere->HatEckpunkt(PunkteFeld[(k + Anzahl - 1) % Anzahl]);
    }
    return false;
}

void tBasispolygon::Punktfang(const tV2& ziel, uint8_t fangart, tkvSelektierbares* element) {
    for (int32_t i = 0; i < Anzahl; ++i)
        PunktfangKandidat(ziel, PunkteFeld[i], element, fangart, 0, static_cast<int16_t>(i), element);
}

void tBasispolygon::Streckenfang(const tV2& ziel, tkvSelektierbares* element) {
    for (int32_t i = 0; i + 1 < Anzahl; ++i) StreckenfangKandidat(ziel, PunkteFeld[i], PunkteFeld[i + 1], element);
    if (Anzahl > 1) StreckenfangKandidat(ziel, PunkteFeld[Anzahl - 1], PunkteFeld[0], element);
}

bool tBasispolygon::AlsEnginePolygon(tEnginePolygon& ziel, bool geschlossen, float z) {
    return AlsEnginePolygonMitZ(ziel, geschlossen, z, 0);
}

bool tBasispolygon::AlsEnginePolygonMitZ(tEnginePolygon& ziel, bool geschlossen, float basis, float anstieg) {
    auto* p = static_cast<tEnginePunkt*>(AllocGlobal(std::max(Anzahl, 1), sizeof(tEnginePunkt)));
    if (!p) return false;
    for (int32_t i = 0; i < Anzahl; ++i) p[i] = {PunkteFeld[i].x, PunkteFeld[i].y, i * anstieg + basis, 0, 0};
    ziel.Geschlossen = geschlossen ? 1 : 0;
    ziel.Anzahl = Anzahl;
    ziel.Punkte = p;
    return true;
}

// ---- not virtual ----
void tBasispolygon::AlsRechteck() {
    const tV2 ecken[4] = {{Min.x, Min.y}, {Max.x, Min.y}, {Max.x, Max.y}, {Min.x, Max.y}};
    PunkteErsetzen(ecken, 4);
}

void tBasispolygon::Versetzen(float d) {
    V2PolygonVersetzen(PunkteFeld, Anzahl - 1, d);
    GrenzenAktualisieren();
}

void tBasispolygon::DreheUm(const tV2& c, float w) {
    Verschieben({-c.x, -c.y});
    tTransformMitDet t;
    MatrixDrehung(t.Matrix, 2, w);
    t.Determinante = 1;
    Transformieren(t);
    Verschieben(c);
}

int32_t tBasispolygon::Lage(tBasispolygon* andere) {
    if (!andere || !bpi::GrenzenTreffen(*this, *andere)) return 0;
    return V2PolygonLage(PunkteFeld, Anzahl - 1, andere->PunkteFeld, andere->Anzahl - 1);
}

bool tBasispolygon::Gleich(const tBasispolygon* andere) const {
    if (!andere || andere->Anzahl != Anzahl) return false;
    for (int32_t i = 0; i < Anzahl; ++i)
        if (!V2Gleich(PunkteFeld[i], andere->PunkteFeld[i])) return false;
    return true;
}

bool tBasispolygon::GleichVerschoben(const tBasispolygon* andere) const {
    if (!andere || andere->Anzahl != Anzahl || Anzahl == 0) return false;
    int32_t k = -1;
    for (int32_t i = 0; i < Anzahl && k < 0; ++i)
        if (V2FastGleich(andere->PunkteFeld[i], PunkteFeld[0])) k = i;
    if (k < 0) return false;
    for (int32_t i = 0; i < Anzahl; ++i)
        if (!V2FastGleich(PunkteFeld[i], andere->PunkteFeld[(k + i) % Anzahl])) return false;
    return true;
}

void tBasispolygon::StartBeiRechtsUnten() {
    for (int32_t k = 0; k < Anzahl; ++k)
        if (PunkteFeld[k].x == Max.x && PunkteFeld[k].y == Min.y) {
            std::rotate(PunkteFeld, PunkteFeld + k, PunkteFeld + Anzahl);
            return;
        }
}

void tBasispolygon::DoppelteEntfernen() {
    std::vector<tV2> rest;
    rest.reserve(Anzahl);
    for (int32_t i = 0; i < Anzahl; ++i) {
        bool zwilling = false;
        for (int32_t j = 0; j < Anzahl && !zwilling; ++j) zwilling = j != i && V2Gleich(PunkteFeld[i], PunkteFeld[j]);
        if (!zwilling) rest.push_back(PunkteFeld[i]);
    }
    PunkteErsetzen(rest.data(), static_cast<int32_t>(rest.size()));
}

double tBasispolygon::Umfang() {
    double s = 0;
    for (int32_t i = 0; i < Anzahl; ++i) s += V2Abstand(PunkteFeld[i], PunkteFeld[bpi::Nach(i, Anzahl)]);
    return s;
}

int32_t tBasispolygon::PunktNahe(const tV2& p, const tWeltAbbildung& abbildung, int32_t& i) {
    float abstand = 0;
    return PunktNaheEX(p, abbildung, i, abstand);
}

int32_t tBasispolygon::PunktNaheEX(const tV2& p, const tWeltAbbildung& abb, int32_t& i, float& abstand) {
    if (Anzahl <= 0 || abb.sx == 0 || abb.sy == 0) return 0;
    const float d = PolygonMarkergroesse;
    const float hx = std::fabs(d / abb.sx), hy = std::fabs(d / abb.sy);
    if (p.x + hx < Min.x || p.x - hx > Max.x || p.y + hy < Min.y || p.y - hy > Max.y) return 0;
    int32_t px = 0, py = 0;
    abb.WeltZuBild(p, px, py);
    int64_t best = INT64_MAX;
    int32_t ecke = -1;
    for (int32_t k = 0; k < Anzahl; ++k) {
        int32_t x = 0, y = 0;
        abb.WeltZuBild(PunkteFeld[k], x, y);
        const int64_t q = static_cast<int64_t>(x - px) * (x - px) + static_cast<int64_t>(y - py) * (y - py);
        if (q < best) {
            best = q;
            ecke = k;
        }
    }
    if (best < static_cast<int64_t>(d * d)) {
        i = ecke;
        abstand = static_cast<float>(best);
        return 2;
    }
    if (PunktInnen(p)) return 1;
    float bester = d / std::fabs(abb.sx);
    int32_t kante = -1;
    for (int32_t k = 0; k < Anzahl; ++k) {
        float a = 0;
        if (V2AbstandZurStreckeExakt(p, PunkteFeld[k], PunkteFeld[bpi::Nach(k, Anzahl)], a) && a < bester) {
            bester = a;
            kante = k;
        }
    }
    if (kante < 0) return 0;
    i = kante;
    abstand = bester;
    return 3;
}

// ---- tSimples2DPolygon ----
tSimples2DPolygon::tSimples2DPolygon(int32_t n, int32_t farbe, int32_t stiftstil) : tBasispolygon(n) {
    Farbe = farbe;
    Stiftstil = stiftstil;
}

namespace basispolygon_intern {
tSimples2DPolygon* MitFuellung(tSimples2DPolygon* p, uint8_t fuellart, int32_t fuellstil, const uint8_t* id) {
    if (!p) return nullptr;
    p->Fuellart = fuellart;
    p->Fuellstil = fuellstil;
    if (id) std::memcpy(p->SchraffurID, id, 16);
    return p;
}
tSimples2DPolygon* Neu2D(int32_t kapazitaet, int32_t farbe, int32_t stiftstil, const tV2* punkte, int32_t n) {
    return NeuMitPunkten<tSimples2DPolygon>(kapazitaet, punkte, n, farbe, stiftstil);
}
}  // namespace basispolygon_intern

tSimples2DPolygon* tSimples2DPolygon::CreateMitFuellung(int32_t n, int32_t farbe, int32_t stiftstil,
                                                        uint8_t fuellart, int32_t fuellstil) {
    return CreateMitSchraffur(n, farbe, stiftstil, fuellart, fuellstil, nullptr);
}
tSimples2DPolygon* tSimples2DPolygon::CreateMitSchraffur(int32_t n, int32_t farbe, int32_t stiftstil,
                                                         uint8_t fuellart, int32_t fuellstil,
                                                         const uint8_t schraffurID[16]) {
    return bpi::MitFuellung(bpi::Neu2D(n, farbe, stiftstil, nullptr, 0), fuellart, fuellstil, schraffurID);
}

tSimples2DPolygon* tSimples2DPolygon::CreateKopie(const tBasispolygon* andere, int32_t farbe, int32_t stiftstil) {
    if (!andere) return nullptr;
    tSimples2DPolygon* p = bpi::Neu2D(andere->Anzahl, farbe, stiftstil, andere->PunkteFeld, andere->Anzahl);
    if (p) p->Merker = andere->Merker;
    return p;
}
tSimples2DPolygon* tSimples2DPolygon::CreateKopieMitFuellung(const tBasispolygon* andere, int32_t farbe,
                                                             int32_t stiftstil, uint8_t fuellart, int32_t fuellstil) {
    return bpi::MitFuellung(CreateKopie(andere, farbe, stiftstil), fuellart, fuellstil, nullptr);
}
tSimples2DPolygon* tSimples2DPolygon::CreateKopieMitSchraffur(const tBasispolygon* andere, int32_t farbe,
                                                              int32_t stiftstil, uint8_t fuellart, int32_t fuellstil,
                                                              const uint8_t schraffurID[16]) {
    return bpi::MitFuellung(CreateKopie(andere, farbe, stiftstil), fuellart, fuellstil, schraffurID);
}

tSimples2DPolygon* tSimples2DPolygon::CreateAusPunkten(const tV2* punkte, int32_t last, int32_t farbe,
                                                       int32_t stiftstil) {
    if (!punkte || last + 1 < 3) return nullptr;
    return bpi::Neu2D(last + 2, farbe, stiftstil, punkte, last + 1);
}
tSimples2DPolygon* tSimples2DPolygon::CreateAusPunktenMitFuellung(const tV2* punkte, int32_t last, int32_t farbe,
                                                                  int32_t stiftstil, uint8_t fuellart,
                                                                  int32_t fuellstil) {
    return bpi::MitFuellung(CreateAusPunkten(punkte, last, farbe, stiftstil), fuellart, fuellstil, nullptr);
}
tSimples2DPolygon* tSimples2DPolygon::CreateAusPunktenMitSchraffur(const tV2* punkte, int32_t last, int32_t farbe,
                                                                   int32_t stiftstil, uint8_t fuellart,
                                                                   int32_t fuellstil, const uint8_t schraffurID[16]) {
    return bpi::MitFuellung(CreateAusPunkten(punkte, last, farbe, stiftstil), fuellart, fuellstil, schraffurID);
}

tSimples2DPolygon* tSimples2DPolygon::Kopie(tBasispolygon* p) {
    auto* q = dynamic_cast<tSimples2DPolygon*>(p);
    if (!q) return nullptr;
    tSimples2DPolygon* r = bpi::Neu2D(q->Anzahl, q->Farbe, q->Stiftstil, nullptr, 0);
    if (!r) return nullptr;
    for (int32_t i = 0; i < q->Anzahl; ++i)
        if (!r->PunktAnhaengen(q->PunkteFeld[i])) break;
    return r;
}

int32_t tSimples2DPolygon::nBytesZumSpeichern() { return bpi::kKopfGroesse + 8 * Anzahl; }

bool tSimples2DPolygon::inSpeicherSchreiben(tSpeicherCursor& cursor) {
    tSpeicherCursor c = cursor;
    bool ok = SchreibeL(c, bpi::kKopfGroesse) && SchreibeL(c, bpi::kVersion) && SchreibeL(c, Farbe) &&
              SchreibeL(c, Stiftstil) && SchreibeL(c, Anzahl);
    for (int32_t i = 0; ok && i < Anzahl; ++i) ok = SchreibeS(c, PunkteFeld[i].x) && SchreibeS(c, PunkteFeld[i].y);
    if (!ok) {
        cursor.Fehler = c.Fehler.empty() ? "polygon image does not fit" : c.Fehler;
        return false;
    }
    cursor = c;
    return true;
}

bool Simples2DKopfLesen(tSpeicherCursor& cursor, tSimples2DKopf& kopf) {
    tSpeicherCursor c = cursor;
    uint8_t roh[bpi::kKopfGroesse] = {};
    if (!BlockAusSpeicherLesen(roh, c, bpi::kKopfGroesse) || FeldL(roh, 0) < bpi::kKopfGroesse) {
        cursor.Fehler = "Polygon: Kopf zu kurz oder beschädigt";
        return false;
    }
    if (!VersionPruefen(FeldL(roh, 4), bpi::kVersion)) {
        cursor.Fehler = "Polygon: neuere Version";
        return false;
    }
    kopf.Farbe = FeldL(roh, 8);
    kopf.Stiftstil = FeldL(roh, 12);
    kopf.Anzahl = FeldL(roh, 16);
    if (kopf.Anzahl < 0 || static_cast<size_t>(kopf.Anzahl) > c.Rest() / 8) {
        cursor.Fehler = "Polygon: Punktzahl außerhalb der Daten";
        return false;
    }
    cursor = c;
    return true;
}

tSimples2DPolygon* tSimples2DPolygon::CreateAusSpeicher(tSpeicherCursor& cursor) {
    return CreateAusSpeicherTransformiert(cursor, nullptr);
}

tSimples2DPolygon* tSimples2DPolygon::CreateAusSpeicherTransformiert(tSpeicherCursor& cursor,
                                                                     const tMatrix44* matrix) {
    tSpeicherCursor c = cursor;
    tSimples2DKopf kopf;
    if (!Simples2DKopfLesen(c, kopf)) {
        cursor.Fehler = c.Fehler;
        return nullptr;
    }
    tSimples2DPolygon* p = bpi::Neu2D(kopf.Anzahl, kopf.Farbe, kopf.Stiftstil, nullptr, 0);
    if (!p) {
        cursor.Fehler = "Polygon: kein Speicher";
        return nullptr;
    }
    for (int32_t i = 0; i < kopf.Anzahl; ++i) {
        tV2 q, r;
        LeseS(c, q.x);
        LeseS(c, q.y);
        V2MitMatrixOderKopie(q, matrix, r);
        p->PunktAnhaengen(r);
    }
    cursor = c;
    return p;
}

// ---- drawing ----
namespace basispolygon_intern {
COLORREF DruckFarbe(int32_t farbe) { return static_cast<COLORREF>(farbe) & 0x00FFFFFF; }

// The outline's points through the matrix and the mapping, room for two more; false when culled.
bool Bildpunkte(tBasispolygon& p, const tRechteckS* sicht, const tMatrix44& m, const tWeltAbbildung& abb,
                std::vector<POINT>& pt) {
    if (p.Anzahl <= 0) return false;
    if (sicht && abb.sx != 0) {
        const float rand = (PolygonMarkergroesse + 4) / std::fabs(abb.sx);
        if (p.Max.x + rand < sicht->x1 || p.Min.x - rand > sicht->x2 || p.Max.y + rand < sicht->y1 ||
            p.Min.y - rand > sicht->y2)
            return false;
    }
    pt.resize(p.Anzahl + 2);
    for (int32_t i = 0; i < p.Anzahl; ++i) {
        tV2 q;
        V2MitMatrix(p.PunkteFeld[i], m, q);
        int32_t x = 0, y = 0;
        abb.WeltZuBild(q, x, y);
        pt[i] = {x, y};
    }
    return true;
}

void Marken(HDC dc, const std::vector<POINT>& pt, int32_t n, COLORREF farbe, int32_t markiert) {
    HPEN stift = ::CreatePen(PS_SOLID, 0, farbe);
    HBRUSH pinsel = ::CreateSolidBrush(farbe);
    HGDIOBJ alterStift = ::SelectObject(dc, stift);
    HGDIOBJ alterPinsel = ::SelectObject(dc, pinsel);
    for (int32_t i = 0; i < n; ++i) tSimples2DPolygon::MarkierungMalen(dc, pt[i], i == markiert);
    ::SelectObject(dc, alterPinsel);
    ::SelectObject(dc, alterStift);
    ::DeleteObject(pinsel);
    ::DeleteObject(stift);
}

// Draws the mapped points with the given pen and brush (nil: those of the dc) and frees both.
void Zeichnen(HDC dc, const std::vector<POINT>& pt, int32_t n, bool gefuellt, HPEN stift, HBRUSH pinsel) {
    HGDIOBJ alterStift = stift ? ::SelectObject(dc, stift) : nullptr;
    HGDIOBJ alterPinsel = pinsel ? ::SelectObject(dc, pinsel) : nullptr;
    if (gefuellt)
        PolygonGeclippt(dc, pt.data(), n);
    else
        PolylineGeclippt(dc, pt.data(), n);
    if (alterPinsel) ::SelectObject(dc, alterPinsel);
    if (alterStift) ::SelectObject(dc, alterStift);
    if (pinsel) ::DeleteObject(pinsel);
    if (stift) ::DeleteObject(stift);
}
}  // namespace basispolygon_intern

HPEN tSimples2DPolygon::ErzeugePen() { return ::CreatePen(Stiftstil, 0, bpi::DruckFarbe(Farbe)); }
HBRUSH tSimples2DPolygon::ErzeugeBrush() { return ::CreateHatchBrush(HS_CROSS, bpi::DruckFarbe(Farbe)); }

void tSimples2DPolygon::MarkierungMalen(HDC dc, const POINT& p, bool mitPinsel) {
    const int32_t d = PolygonMarkergroesse;
    const POINT raute[4] = {{p.x - d, p.y}, {p.x, p.y - d}, {p.x + d, p.y}, {p.x, p.y + d}};
    HGDIOBJ alt = mitPinsel ? ::SelectObject(dc, ::GetStockObject(BLACK_BRUSH)) : nullptr;
    ::Polygon(dc, raute, 4);
    if (alt) ::SelectObject(dc, alt);
}

void tSimples2DPolygon::MaleInDCOffen(HDC dc, const tRechteckS* sicht, const tMatrix44& m, bool gefuellt,
                                      bool markenZeigen, bool eigenerStift, const tWeltAbbildung& abbildung) {
    std::vector<POINT> pt;
    if (!dc || !bpi::Bildpunkte(*this, sicht, m, abbildung, pt)) return;
    bpi::Zeichnen(dc, pt, Anzahl, gefuellt, eigenerStift ? ErzeugePen() : nullptr,
                  eigenerStift && gefuellt ? ErzeugeBrush() : nullptr);
    if (markenZeigen) bpi::Marken(dc, pt, Anzahl, RGB(0, 0, 0), -1);
}

void tSimples2DPolygon::MaleInDCEX(HDC dc, const tRechteckS* sicht, const tMatrix44& m, bool gefuellt,
                                   bool markenZeigen, bool eigenerStift, int32_t markiert,
                                   const tWeltAbbildung& abbildung) {
    std::vector<POINT> pt;
    if (!dc || !bpi::Bildpunkte(*this, sicht, m, abbildung, pt)) return;
    pt[Anzahl] = pt[0];
    bpi::Zeichnen(dc, pt, gefuellt ? Anzahl : Anzahl + 1, gefuellt,
                  eigenerStift ? ErzeugePen() : ::CreatePen(Stiftstil, 0, RGB(0, 0, 0)),
                  eigenerStift && gefuellt ? ErzeugeBrush() : nullptr);
    if (markenZeigen) bpi::Marken(dc, pt, Anzahl, RGB(255, 0, 0), markiert);
}

void tSimples2DPolygon::MaleVerschoben(HDC dc, const tV2& d, const tWeltAbbildung& abbildung, bool markenZeigen) {
    tMatrix44 m = MatrixEinheit;
    m.m[3][0] = d.x;
    m.m[3][1] = d.y;
    const int32_t alteFarbe = Farbe;
    Farbe = RGB(255, 0, 0);
    MaleInDCEX(dc, nullptr, m, false, markenZeigen, true, -1, abbildung);
    Farbe = alteFarbe;
}

tClipViewFuellung ClipViewFuellung;

void tSimples2DPolygon::MaleInDCEX2(HDC dc, const tRechteckS* sicht, const tMatrix44& m, bool gefuellt,
                                    bool markenZeigen, bool eigenerStift, int32_t markiert,
                                    const tWeltAbbildung& abbildung, const float farbe[3], int32_t linientyp,
                                    float breite) {
    if (!ArchitektengerechteDarstellung() || LinienstaerkenAus()) {
        MaleInDCEX(dc, sicht, m, gefuellt, markenZeigen, eigenerStift, markiert, abbildung);
        return;
    }
    std::vector<POINT> pt;
    if (!dc || !bpi::Bildpunkte(*this, sicht, m, abbildung, pt)) return;
    auto kanal = [](float f) { return static_cast<BYTE>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    const COLORREF c = RGB(kanal(farbe[0]), kanal(farbe[1]), kanal(farbe[2]));
    for (int32_t i = 0; i < Anzahl; ++i) {
        tV2 a, b;
        V2MitMatrix(PunkteFeld[i], m, a);
        V2MitMatrix(PunkteFeld[(i + 1) % Anzahl], m, b);
        KonstLinieZeichnen(a, b, linientyp, breite, c, dc, abbildung);
    }
    if (markenZeigen) bpi::Marken(dc, pt, Anzahl, RGB(255, 0, 0), markiert);
}

namespace basispolygon_intern {

// The hatch library's fill of the outline; false when the library or the hatch is missing.
bool MitSchraffurbibliothek(tSimples2DPolygon& p, HDC dc, const tMatrix44& m, const tWeltAbbildung& abb,
                            const uint8_t (&id)[16], COLORREF farbe) {
    std::vector<tV2> welt(static_cast<size_t>(p.Anzahl));
    for (int32_t i = 0; i < p.Anzahl; ++i) V2MitMatrix(p.PunkteFeld[i], m, welt[static_cast<size_t>(i)]);
    const float winkel = p.Anzahl > 1 ? RadInGrad(V2Winkel({welt[1].x - welt[0].x, welt[1].y - welt[0].y})) : 0;
    return SchraffurLegen(id, welt.data(), p.Anzahl, dc, abb, winkel, farbe);
}

}  // namespace basispolygon_intern

void tSimples2DPolygon::MaleInDCEXEX(HDC dc, const tRechteckS* sicht, const tMatrix44& m, bool markenZeigen,
                                     int32_t markiert, const tWeltAbbildung& abbildung, bool blass) {
    std::vector<POINT> pt;
    if (!dc || !bpi::Bildpunkte(*this, sicht, m, abbildung, pt)) return;
    const tClipViewFuellung& f = ClipViewFuellung;
    auto farbe = [&](COLORREF c) { return blass ? AufgehellteFarbe(c) : c; };
    HGDIOBJ alterStift = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
    const bool hintergrund = f.Hintergrundmodus == 2;
    int alterModus = 0;
    if (hintergrund) {
        bpi::Zeichnen(dc, pt, Anzahl, true, nullptr, ::CreateSolidBrush(farbe(f.Hintergrund)));
        alterModus = ::SetBkMode(dc, TRANSPARENT);
    }
    if (f.Art == 3) {
        if (!hintergrund) bpi::Zeichnen(dc, pt, Anzahl, true, nullptr, ::CreateSolidBrush(RGB(255, 255, 255)));
        // Without the hatch library the area takes the plain hatch brush.
        if (!bpi::MitSchraffurbibliothek(*this, dc, m, abbildung, f.SchraffurID, farbe(f.Farbe)))
            bpi::Zeichnen(dc, pt, Anzahl, true, nullptr, ::CreateHatchBrush(f.Schraffurstil, farbe(f.Farbe)));
    } else {
        HBRUSH pinsel = f.Art == 0   ? ::CreateSolidBrush(RGB(255, 255, 255))
                        : f.Art == 1 ? ::CreateSolidBrush(farbe(f.Farbe))
                                     : ::CreateHatchBrush(f.Schraffurstil, farbe(f.Farbe));
        bpi::Zeichnen(dc, pt, Anzahl, true, nullptr, pinsel);
    }
    if (hintergrund) ::SetBkMode(dc, alterModus);
    ::SelectObject(dc, alterStift);
    if (markenZeigen) bpi::Marken(dc, pt, Anzahl, RGB(0, 0, 0), markiert);
}

void tSimples2DPolygon::MaleInDC(HDC dc, const tRechteckS* sicht, bool gefuellt, bool markenZeigen,
                                 bool eigenerStift, int32_t markiert, const tWeltAbbildung& abbildung) {
    MaleInDCEX(dc, sicht, MatrixEinheit, gefuellt, markenZeigen, eigenerStift, markiert, abbildung);
}

void tSimples2DPolygon::Invalidieren(HWND fenster, const tWeltAbbildung& abb) {
    if (!fenster) return;
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    abb.WeltZuBild(Min, x1, y1);
    abb.WeltZuBild(Max, x2, y2);
    RECT r{std::min(x1, x2) - PolygonMarkergroesse, std::min(y1, y2) - PolygonMarkergroesse,
           std::max(x1, x2) + PolygonMarkergroesse, std::max(y1, y2) + PolygonMarkergroesse};
    ::InvalidateRect(fenster, &r, FALSE);
}

void tSimples2DPolygon::StartBeiLinksOben() {
    tV2 mitte;
    Mittelpunkt(mitte);
    std::vector<tV2> kandidaten;
    for (int32_t i = 0; i < Anzahl; ++i)
        if (PunkteFeld[i].x < mitte.x && PunkteFeld[i].y > mitte.y) kandidaten.push_back(PunkteFeld[i]);
    if (kandidaten.empty()) return;
    tBasispolygon* liste = tBasispolygon::CreateAusPunkten(kandidaten.data(), static_cast<int32_t>(kandidaten.size()) - 1, 0);
    if (!liste) return;
    liste->DoppelteEntfernen();
    tV2 wahl = kandidaten[0];
    if (liste->Anzahl > 0) {
        wahl = liste->PunkteFeld[0];
        for (int32_t i = 1; i < liste->Anzahl; ++i)
            if (liste->PunkteFeld[i].y > wahl.y) wahl = liste->PunkteFeld[i];
    }
    delete liste;
    for (int32_t k = 0; k < Anzahl; ++k)
        if (V2Gleich(PunkteFeld[k], wahl)) {
            std::rotate(PunkteFeld, PunkteFeld + k, PunkteFeld + Anzahl);
            return;
        }
}

void tSimples2DPolygon::FuerDachVorbereiten() {
    if (UeberschneidetSich()) delete KonkaveEckenEntfernt();   // only the reorientation in place stays
    UeberfluessigePunkteEntfernen(0.0125f, 0.01f);
    LinksrumMachen();
}

// ---- tClipAreaPoly ----
tClipAreaPoly* tClipAreaPoly::Create(const tBasispolygon* polygon, int32_t minimum, void* segment,
                                     const uint8_t clipdaten[52], void* materialliste, void* daten) {
    if (!polygon || polygon->Anzahl < minimum) return nullptr;
    auto* p = new tClipAreaPoly();
    try {
        p->Reservieren(std::max(polygon->Anzahl, 1));
    } catch (const tStillerAbbruch&) {
        delete p;
        return nullptr;
    }
    p->PunkteErsetzen(polygon->PunkteFeld, polygon->Anzahl);
    p->Merker = polygon->Merker;
    p->GrenzenAktualisieren();
    p->Segment = segment;
    if (clipdaten) std::memcpy(p->Clipdaten, clipdaten, 52);
    p->Materialliste = materialliste;
    p->Daten = daten;
    return p;
}
