// Plan symbols of windows: the wall-face lines across the opening, the frame lines with their
// sash ticks, the V that shows hinge side and opening direction, and a basement window's light
// well. Everything is laid out in centimetres in the opening's own frame (x along the wall from
// the outside face's left end, y across the wall from the outside face) and handed out in metres.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FeApi.h"
#include "FensterGemeinsam.h"
#include "FensterKonst.h"
#include "OvAusb.h"

namespace fe_surro2d_impl {

using ovausb::fk::Flags2D;

constexpr int32_t kOptionOeffnung = 2;
constexpr int32_t kMitAnschlag = 0x100, kUnterbrochen = 0x200;
constexpr int32_t kOhneInnenlinie = 0x100000, kOhneAussenlinie = 0x200000;

struct Linie {
    float x1, y1, x2, y2;
    int32_t stil;
};

// The sixteen sizes of the plan symbols, as the window-construction settings give them.
const CFeApiSurro2D& Masse() {
    static const CFeApi api;
    return api;
}

// The quantities every line of one build needs.
struct Rahmen {
    const FensterKonstDaten& r;
    double t = 0, d = 0, D = 0, w = 0;
    bool gehrungL = false, gehrungR = false;   // a mitre with a usable angle
    bool angeschlagen = false;                  // rebated wall or placed as if it were

    explicit Rahmen(const FensterKonstDaten& rec, double breite) : r(rec), w(breite) {
        t = r.D(ovausb::fk::Wanddicke);
        d = t / 2;
        D = std::min(d, double(Masse().fWS_MullionThickness));
        gehrungL = r.I(ovausb::fk::MitGehrungLinks) == 1 && std::fabs(r.D(ovausb::fk::GehrungswinkelLinks)) >= 1e-6;
        gehrungR = r.I(ovausb::fk::MitGehrungRechts) == 1 && std::fabs(r.D(ovausb::fk::GehrungswinkelRechts)) >= 1e-6;
        angeschlagen = r.I(ovausb::fk::Wandanschlag) != 0 || (r.I(Flags2D) & kMitAnschlag);
    }
    int32_t Anschlag() const { return r.I(ovausb::fk::Wandanschlag); }
    double xL(double y) const {
        double x = r.I(ovausb::fk::MitGehrungLinks) == 1 ? -std::tan(r.D(ovausb::fk::GehrungswinkelLinks)) * y : 0;
        if (Anschlag() == 1 && !gehrungL) x -= r.D(ovausb::fk::AnschlagbreiteLinks);
        return x;
    }
    double xR(double y) const {
        double x = w + (r.I(ovausb::fk::MitGehrungRechts) == 1 ? std::tan(r.D(ovausb::fk::GehrungswinkelRechts)) * y : 0);
        if (Anschlag() == 2 && !gehrungL) x += r.D(ovausb::fk::AnschlagbreiteLinks);
        if ((Anschlag() == 1 || Anschlag() == 2) && !gehrungR) x += r.D(ovausb::fk::AnschlagbreiteRechts);
        return x;
    }
};

void Dazu(std::vector<Linie>& l, double x1, double y1, double x2, double y2) {
    l.push_back({float(x1), float(y1), float(x2), float(y2), 0});
}

// The two wall-face lines across the opening (only drawn when no wall segments are given).
void Wandlinien(const Rahmen& f, std::vector<Linie>& l) {
    const FensterKonstDaten& r = f.r;
    double x[4] = {0, f.w, f.w, 0};
    const double y[4] = {0, 0, f.t, f.t};
    if (r.I(ovausb::fk::MitGehrungRechts) == 1) x[2] = f.w + std::tan(r.D(ovausb::fk::GehrungswinkelRechts)) * f.t;
    if (r.I(ovausb::fk::MitGehrungLinks) == 1) x[3] = -std::tan(r.D(ovausb::fk::GehrungswinkelLinks)) * f.t;
    const double bl = r.D(ovausb::fk::AnschlagbreiteLinks), br = r.D(ovausb::fk::AnschlagbreiteRechts);
    if (f.Anschlag() == 1) {
        if (!f.gehrungR) x[2] += br;
        if (!f.gehrungL) x[3] -= bl;
    } else if (f.Anschlag() == 2) {
        if (!f.gehrungL) x[1] += bl, x[2] += bl, x[3] += bl;
        if (!f.gehrungR) x[1] += br;
    }
    const int32_t flags = r.I(Flags2D);
    if (!(flags & kOhneAussenlinie)) Dazu(l, x[0], y[0], x[1], y[1]);
    if (!(flags & kOhneInnenlinie)) Dazu(l, x[3], y[3], x[2], y[2]);
}

// The frame lines of the whole width by the kind in the low byte of the 2D flags.
void Rahmenlinien(const Rahmen& f, std::vector<Linie>& l) {
    const int32_t flags = f.r.I(Flags2D), art = flags & 0xFF;
    const double tiefe = f.r.D(ovausb::fk::Anschlagtiefe);
    if (art == 0 || art == 3) {
        const double y0 = f.angeschlagen ? tiefe - (f.Anschlag() == 2 ? f.D : 0) : f.d - f.D / 2;
        const double y1 = y0 + f.D;
        if (art == 3) {
            Dazu(l, f.xL(y0), y0, f.xR(y0), y0);
            Dazu(l, f.xL(y1), y1, f.xR(y1), y1);
            return;
        }
        const double einzug = std::min(f.w / 4, double(Masse().fWS_MullionWidth));
        const double tl = f.xL(y1) + einzug, tr = f.xR(y1) - einzug;
        if (flags & kUnterbrochen) {
            Dazu(l, f.xL(y0), y0, tl, y0);
            Dazu(l, f.xL(y1), y1, tl, y1);
            Dazu(l, tr, y0, f.xR(y0), y0);
            Dazu(l, tr, y1, f.xR(y1), y1);
        } else {
            Dazu(l, f.xL(y0), y0, f.xR(y0), y0);
            Dazu(l, f.xL(y1), y1, f.xR(y1), y1);
        }
        Dazu(l, tl, y0, tl, y1);
        Dazu(l, tr, y0, tr, y1);
    } else if (art == 2) {
        const double y = f.angeschlagen ? tiefe + f.D / 2 - (f.Anschlag() == 2 ? f.D : 0) : f.d;
        Dazu(l, f.xL(y), y, f.xR(y), y);
    }
}

// The V of the opening: its apex away from the face the sash opens to.
void Oeffnungssymbol(const Rahmen& f, bool nachInnen, bool linksAngeschlagen, std::vector<Linie>& l) {
    const double T = Masse().fWS_OpeningSymbSize;
    const double q = f.w / 2 < T ? 0.15 : 0.05;
    const double spitze = linksAngeschlagen ? q * f.w : (1 - q) * f.w;
    double links = 0;
    if (f.Anschlag() == 1 && !f.gehrungL) links -= f.r.D(ovausb::fk::AnschlagbreiteLinks);
    const double h = std::min(f.w / 2, T);
    const double y0 = nachInnen ? f.t : 0, ys = nachInnen ? f.t + h : -h;
    Dazu(l, links, y0, spitze, ys);
    Dazu(l, spitze, ys, f.w, y0);
}

bool Oeffnung(const FensterKonstDaten& r, bool& nachInnen, bool& links) {
    const int32_t richtung = r.I(ovausb::fk::Oeffnungsrichtung);
    nachInnen = r.Typ() == 5 ? richtung == 1 : richtung == 3;
    links = !r.fluegel.empty() && r.fluegel[0].I(ovausb::fl::Anschlagseite) == 2;
    return true;
}

// Width and depth of a light well by its object's name.
void Schacht(const std::string& pfad, double& W, double& G) {
    W = G = 0;
    std::string name = pfad.substr(pfad.find_last_of("\\/:") == std::string::npos ? 0 : pfad.find_last_of("\\/:") + 1);
    if (!name.empty() && !std::isalnum(static_cast<unsigned char>(name[0]))) name.erase(0, 1);
    std::string gross;
    for (char c : name) gross += char(std::toupper(static_cast<unsigned char>(c)));
    static const struct { const char* n; double W, G; } kSchaechte[] = {
        {"L080", 90, 42}, {"L100", 113, 42}, {"L125", 138, 42}, {"L150", 167, 72}, {"L200", 216, 73}};
    for (const auto& s : kSchaechte)
        if (gross.compare(0, 4, s.n) == 0) W = s.W, G = s.G;
    const size_t punkt = gross.find_last_of('.');
    if (punkt != std::string::npos && punkt > 0 && gross[punkt - 1] == 'X') G = 71.5;
}

void Lichtschacht(const Rahmen& f, std::vector<Linie>& l) {
    if (!f.r.hatNamen[1] || f.r.namen[1].empty()) return;
    double W = 0, G = 0;
    Schacht(f.r.namen[1], W, G);
    const double a = Masse().fWS_WellDistance;
    const double x0 = f.w / 2 - W / 2, x1 = f.w / 2 + W / 2, y0 = -a, y1 = -a - G;
    Dazu(l, x0, y0, x1, y0);
    Dazu(l, x1, y0, x1, y1);
    Dazu(l, x1, y1, x0, y1);
    Dazu(l, x0, y1, x0, y0);
}

double Breite(const FensterKonstDaten& r, bool& bekannt) {
    bekannt = true;
    switch (r.Typ()) {
    case 3: return r.D(ovausb::fk::S_Breite);
    case 5: return r.D(ovausb::fk::A_Breite);
    case 6: return r.D(ovausb::fk::T_Breite);
    case 11: return r.D(ovausb::fk::K_Breite);
    default: bekannt = false; return 0;
    }
}

int Ausgeben(const std::vector<Linie>& l, double xSkala, Surro2DDaten& s) {
    if (std::fabs(xSkala) < 1e-6) xSkala = 1;
    s.wert1 *= 0.01f;
    s.wert2 *= 0.01f;
    if (l.empty()) return 0;
    const size_t n = l.size();
    auto* je = static_cast<int32_t*>(std::calloc(n, sizeof(int32_t)));
    auto* stile = static_cast<int32_t*>(std::calloc(n, sizeof(int32_t)));
    auto* punkte = static_cast<float*>(std::calloc(4 * n, sizeof(float)));
    if (!je || !stile || !punkte) {
        std::free(je), std::free(stile), std::free(punkte);
        return 0;
    }
    for (size_t i = 0; i < n; ++i) {
        je[i] = 2;
        stile[i] = l[i].stil;
        punkte[4 * i] = float(l[i].x1 * 0.01 * xSkala);
        punkte[4 * i + 1] = l[i].y1 * 0.01f;
        punkte[4 * i + 2] = float(l[i].x2 * 0.01 * xSkala);
        punkte[4 * i + 3] = l[i].y2 * 0.01f;
    }
    s.anzahlPunkte = int32_t(2 * n);
    s.anzahlLinien = int32_t(n);
    s.punkteJeLinie = je;
    s.stile = stile;
    s.punkte = punkte;
    return 1;
}

// The common build; alleArten draws the opening V for every kind that has one (not only for
// standard windows), erster/anzahl report where it lies.
int Erzeugen(FensterHandle* h, const FensterSegment* segment, int32_t* innen, int32_t* aussen, int32_t* frei,
             int32_t* erster, int32_t* anzahl, bool alleArten, Surro2DDaten* s) {
    int32_t dummy[5];
    if (!innen) innen = &dummy[0];
    if (!aussen) aussen = &dummy[1];
    if (!frei) frei = &dummy[2];
    if (!erster) erster = &dummy[3];
    if (!anzahl) anzahl = &dummy[4];
    *innen = *aussen = 0;
    *frei = 1;
    *erster = -1;
    *anzahl = 0;
    if (!h || !s || !ovausb::LiveFenster().Contains(h)) return 0;
    if (h->istKatalog) return s->anzahlLinien > 0;  // catalogue symbols are not made here
    if (!h->konstruktion) {
        ovausb::Meldung("Unbekannter Fenstertyp !", "fe_surro2d", __LINE__);
        return 0;
    }
    const FensterKonstDaten& r = *h->konstruktion;
    bool bekannt = false;
    const double w = Breite(r, bekannt);
    if (!bekannt) return 0;
    Rahmen f(r, w);
    const int32_t flags = r.I(Flags2D);
    *frei = f.angeschlagen ? 0 : 1;
    *innen = (flags & kOhneInnenlinie) ? 0 : 1;
    *aussen = (flags & kOhneAussenlinie) ? 0 : 1;
    double laibung = 0;
    if (segment) {
        const double tiefe = f.angeschlagen ? r.D(ovausb::fk::Anschlagtiefe) * 0.01 : f.t * 0.005;
        laibung = 100.0 * ovausb::RundeAuf(LaibungsbreiteInTiefe(float(tiefe), segment), 5);
    }
    std::vector<Linie> l;
    l.reserve(16);
    if (!segment) Wandlinien(f, l);
    Rahmenlinien(f, l);
    if (r.Typ() == 11) {
        Lichtschacht(f, l);
    } else if ((s->optionen & kOptionOeffnung) && (alleArten || r.Typ() == 3)) {
        bool nachInnen = true, links = false;
        Oeffnung(r, nachInnen, links);
        *erster = int32_t(l.size());
        Oeffnungssymbol(f, nachInnen, links, l);
        *anzahl = 2;
    }
    return Ausgeben(l, w > 0 ? laibung / w : 1, *s);
}

}  // namespace fe_surro2d_impl

OVAUSB_API int FensterSurro2D_HeapFree(Surro2DDaten* daten) {
    if (!daten) return 0;
    std::free(daten->punkteJeLinie);
    std::free(daten->stile);
    std::free(daten->punkte);
    daten->anzahlPunkte = daten->anzahlLinien = 0;
    daten->punkteJeLinie = nullptr;
    daten->stile = nullptr;
    daten->punkte = nullptr;
    return 1;
}

OVAUSB_API int FensterSurro2D_Erzeugen(FensterHandle* handle, Surro2DDaten* daten) {
    return fe_surro2d_impl::Erzeugen(handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false, daten);
}

OVAUSB_API int FensterSurro2D_ErzeugenEx(FensterHandle* handle, const FensterSegment* segment, int32_t* innen,
                                         int32_t* aussen, int32_t* anschlagfrei, Surro2DDaten* daten) {
    return fe_surro2d_impl::Erzeugen(handle, segment, innen, aussen, anschlagfrei, nullptr, nullptr, false, daten);
}

OVAUSB_API int FensterSurro2D_ErzeugenExEx(FensterHandle* handle, const FensterSegment* segment, int32_t* innen,
                                           int32_t* aussen, int32_t* anschlagfrei, int32_t* ersterIndex,
                                           int32_t* anzahl, Surro2DDaten* daten) {
    return fe_surro2d_impl::Erzeugen(handle, segment, innen, aussen, anschlagfrei, ersterIndex, anzahl, true, daten);
}

OVAUSB_API int FensterSurro2D_Uebertragen(FensterHandle** ziel, FensterHandle* quelle) {
    if (!ziel || !*ziel || !quelle) return 0;
    if (!ovausb::LiveFenster().Contains(*ziel) || !ovausb::LiveFenster().Contains(quelle)) return 0;
    if ((*ziel)->istKatalog || quelle->istKatalog || !(*ziel)->konstruktion || !quelle->konstruktion) return 0;
    (*ziel)->konstruktion->SetI(ovausb::fk::Flags2D, quelle->konstruktion->I(ovausb::fk::Flags2D));
    return 1;
}
