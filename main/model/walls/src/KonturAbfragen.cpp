// What a traced contour answers beyond its tracing: counts, centre and extents, the point arrays
// the room book, the clippers and the exports take, the material numbering, the top closure of
// its walls, and its lines and slabs for the 2D and 3D exports.
#include <algorithm>
#include <cmath>

#include "ClipObjekt.h"
#include "ExtDC.h"
#include "GeclipptZeichnen.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "Raum.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"

namespace konturabfragen_intern {

tV2 Mitte(const tV2& a, const tV2& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// A contour wall's segment whose edited contour polygon mitres it against its neighbours.
bool MitGehrung(const tkvSegment* s) { return s->hatKonturPoly && s->KonturPolyBearbeitet; }

// Where the top of a segment's wall stands at its end, by its clip kind.
float EndHoehe(const tkvSegment& s, float z, float wandhoehe) {
    switch (s.Geclippt()) {
        case 1: return z;
        case 2: {
            const tClipObjekt& c = *s.dieClipDaten;
            return z - wandhoehe + c.h(c.Anzahl() - 1);
        }
        default: return 0;
    }
}

// Drops a point nearer than gleich to the one kept before it, then points that lie within
// gerade of the line through their neighbours.
std::vector<tV2> Ausgeduennt(const std::vector<tV2>& p, float gleich, float gerade) {
    std::vector<tV2> q;
    for (const tV2& x : p)
        if (q.empty() || V2Abstand(q.back(), x) >= gleich) q.push_back(x);
    while (q.size() > 1 && V2Abstand(q.front(), q.back()) < gleich) q.pop_back();
    for (size_t i = 0; q.size() > 3 && i < q.size();) {
        const tV2& a = q[(i + q.size() - 1) % q.size()];
        const tV2& b = q[i];
        const tV2& c = q[(i + 1) % q.size()];
        const float l = V2Abstand(a, c);
        const float abstand =
            l > 0 ? std::fabs((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / l : V2Abstand(a, b);
        if (abstand < gerade)
            q.erase(q.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return q;
}

}  // namespace konturabfragen_intern

void tkvKontur::VirtuelleSegmenteZaehlen() {
    int32_t v = 0;
    for (int32_t i = 0; i < AnzahlSegmente(); ++i)
        if (Segment(i)->binVirtuell()) ++v;
    dieAnzahlVirtuellerSegmente = v;
    derVirtuellStatus = v == 0 ? 2 : v < AnzahlSegmente() ? 1 : 0;
}

bool tkvKontur::PunktInnerhalbEx(const tV2& x) const {
    if (istOffen()) return false;
    return x.x >= dasRechteck.minX && x.x <= dasRechteck.maxX && x.y >= dasRechteck.minY && x.y <= dasRechteck.maxY;
}

int32_t tkvKontur::GetNumberOfWalls() const {
    if (istAussen()) return 0;
    int32_t n = 0;
    const tkvUrmauer* vorher = nullptr;
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) {
        const tkvUrmauer* m = Segment(i)->dieMauer();
        if (i == 0 || m != vorher) ++n;
        vorher = m;
    }
    return n;
}

void tkvKontur::Schwerpunkt(bool ausRechteck, tV2& mitte) {
    if (ausRechteck) {
        BerechneBBox();
        mitte = {(dasRechteck.minX + dasRechteck.maxX) / 2, (dasRechteck.minY + dasRechteck.maxY) / 2};
        return;
    }
    double sx = 0, sy = 0, summe = 0;
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) {
        const tV2 a = Segment(i)->gp(0), b = Segment(i)->gp(1);
        const double l = V2Abstand(a, b);
        const tV2 m = konturabfragen_intern::Mitte(a, b);
        sx += l * m.x;
        sy += l * m.y;
        summe += l;
    }
    if (summe > 0) sx /= summe, sy /= summe;
    mitte = {static_cast<float>(sx), static_cast<float>(sy)};
}

void tkvKontur::GetMinMax(tV3& min, tV3& max, float zUnten, float zOben) const {
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) {
        const tV2 p = Segment(i)->gp(0);
        min = {std::fmin(min.x, p.x), std::fmin(min.y, p.y), std::fmin(min.z, zUnten)};
        max = {std::fmax(max.x, p.x), std::fmax(max.y, p.y), std::fmax(max.z, zOben)};
    }
}

void tkvKontur::GetMinMaxSystem(tV2& min, tV2& max, const tV2& achseV, const tV2& achseU) const {
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) {
        const tV2 p = Segment(i)->gp(0);
        const tV2 q{p.x * achseU.x + p.y * achseU.y, p.x * achseV.x + p.y * achseV.y};
        if (i == 0) {
            min = max = q;
            continue;
        }
        min = {std::fmin(min.x, q.x), std::fmin(min.y, q.y)};
        max = {std::fmax(max.x, q.x), std::fmax(max.y, q.y)};
    }
}

uint16_t tkvKontur::dieKonturnummer() const {
    // The storey's outlines are held by the flat as holes without naming it as their room.
    const tkvRaum* r = derInterneRaum;
    if (!r && istAussen() && AnzahlSegmente() > 0 && Segment(0)->dieMauer() && Segment(0)->dieMauer()->dieMauerliste)
        r = Segment(0)->dieMauer()->dieMauerliste->dieWohnung;
    if (!r || !r->binDieWohnung()) return 0;
    auto* w = const_cast<tkvWohnung*>(static_cast<const tkvWohnung*>(r));
    const int32_t loch = w->dieLoecher.IndexOf(static_cast<TBPObject*>(const_cast<tkvKontur*>(this)));
    const uint8_t tief = static_cast<uint8_t>(loch >= 0 ? loch + 1 : 0);
    uint8_t hoch = 0;
    if (dasGeschoss && dasGeschoss->dasGebaeude) {
        const int32_t i = ProjektGebaeude().IndexOf(static_cast<TBPObject*>(dasGeschoss->dasGebaeude));
        if (i >= 0) hoch = static_cast<uint8_t>(i);
    }
    return static_cast<uint16_t>(tief | (hoch << 8));
}

bool tkvKontur::ErkerOK(int32_t erster, int32_t letzter) const {
    const int32_t m = AnzahlSegmente();
    if (erster == letzter || erster < 0 || letzter < 0 || erster >= m || letzter >= m) return false;
    // An ordinary contour hands out its points in reverse order.
    int32_t von = erster, bis = letzter;
    if (!istAussen()) von = m - 1 - letzter, bis = m - 1 - erster;
    for (int32_t i = von; i != bis; i = (i + 1) % m)
        if (!Segment(i)->inErkerOK()) return false;
    return true;
}

std::vector<tV2> tkvKontur::AllocV2Array() const {
    std::vector<tV2> p;
    p.reserve(static_cast<size_t>(AnzahlSegmente()));
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) p.push_back(Segment(i)->gp(0));
    return p;
}

std::vector<tV2> tkvKontur::AllocV2ArrayLinksEX2(std::vector<int32_t>& ids) const {
    using konturabfragen_intern::MitGehrung;
    const int32_t m = AnzahlSegmente();
    std::vector<tV2> p(static_cast<size_t>(m));
    ids.assign(static_cast<size_t>(m), 0);
    auto setze = [&](int32_t slot, const tkvSegment* s, const WandPunktSatz& ecke) {
        if (slot < 0 || slot >= m) return;
        p[static_cast<size_t>(slot)] = PunktVon(ecke);
        ids[static_cast<size_t>(slot)] = s->EID.id;
    };
    if (istAussen()) {
        for (int32_t a = 0, i = 0; a < m && i < m; ++a) {
            const tkvSegment* s = Segment(a);
            if (!MitGehrung(s)) {
                setze(i++, s, s->dieStartecke);
                continue;
            }
            const tkvSegment* vor = Segment((a + m - 1) % m);
            const tkvSegment* nach = Segment((a + 1) % m);
            setze(i, vor, vor->dieVerlaengertenEcken[1]);
            if (i + 1 < m) setze(i + 1, nach, nach->dieVerlaengertenEcken[0]);
            i += 2;
        }
        return p;
    }
    bool letzterBelegt = false;
    for (int32_t a = m - 1, j = 0; a >= 0; --a, ++j) {
        const tkvSegment* s = Segment(a);
        if (!MitGehrung(s)) {
            if (!(j == m - 1 && letzterBelegt)) setze(j, s, s->dieStartecke);
            continue;
        }
        const tkvSegment* vor = Segment(a == 0 ? m - 1 : a - 1);
        const tkvSegment* nach = Segment(a == m - 1 ? 0 : a + 1);
        setze(j, vor, vor->dieVerlaengertenEcken[1]);
        if (j == 0) {
            setze(m - 1, nach, nach->dieVerlaengertenEcken[0]);
            letzterBelegt = true;
        } else {
            setze(j - 1, nach, nach->dieVerlaengertenEcken[0]);
        }
    }
    return p;
}

const tRBFlaeche* tkvKontur::RBZerlegung() {
    if (dieRBFlaeche || RBZerlegungVersucht) return dieRBFlaeche.get();
    RBZerlegungVersucht = true;
    // Repeated points and points on a straight run add nothing to the decomposition and may
    // upset it.
    const std::vector<tV2> p = konturabfragen_intern::Ausgeduennt(AllocV2Array(), 0.00001f, 0.0001f);
    tRBFlaeche* f = nullptr;
    if (p.size() >= 3 && RBFlaecheAusPunkten(static_cast<int32_t>(p.size()), p.data(), f)) dieRBFlaeche.reset(f);
    return dieRBFlaeche.get();
}

float tkvKontur::RBFlaeche() {
    if (const tRBFlaeche* f = RBZerlegung()) return f->Flaeche;
    double a = 0;
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) {
        const tV2 p = i == 0 ? Segment(0)->gp(0) : Segment(i - 1)->gp(1);
        const tV2 q = Segment(i)->gp(1);
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return static_cast<float>(std::fabs(a) / 2);
}

void tkvKontur::Durchzaehlen(int32_t& zaehler) {
    // Roof-clipped pieces would take a second index each; segments carry none here.
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) {
        tkvSegment* s = Segment(i);
        s->derMaterialIndex = s->derMaterialIndex2 = zaehler++;
    }
}

void tkvKontur::EckenEintragen(int32_t& anzahl, tKonturEckpunkt* punkte, float z, bool vorwaerts) const {
    const int32_t m = AnzahlSegmente();
    for (int32_t k = 0; k < m; ++k) {
        const tV2 p = Segment(vorwaerts ? k : m - 1 - k)->gp(0);
        punkte[anzahl++] = {p.x, p.y, z, 0, 0};
    }
}

void tkvKontur::EckenEintragen2(tkvRoomWallAdder& adder, bool vorwaerts, float z) const {
    const int32_t m = AnzahlSegmente();
    for (int32_t k = 0; k < m; ++k) {
        const tV2 p = Segment(vorwaerts ? k : m - 1 - k)->gp(0);
        adder.PunktHinzufuegen({p.x, p.y, z, p.x, p.y});
    }
}

void tkvKontur::Deckenabschluss(tkvRoomWallAdder& adder, bool umkehren, float z) const {
    const int32_t m = AnzahlSegmente();
    if (m == 0) return;
    const float wandhoehe = WandOben() - WandUnten();
    tV2 L = Segment(m - 1)->gp(1);
    float H = konturabfragen_intern::EndHoehe(*Segment(m - 1), z, wandhoehe);
    adder.MerkenFuerUmkehrung();
    auto punkt = [&](const tV2& p, float h) { adder.PunktHinzufuegen({p.x, p.y, h, p.x, p.y}); };
    // A step in height where one wall top meets the next is taken 0.01 into the next segment,
    // so that the closure rises or falls there instead of folding back on itself.
    auto oeffnen = [&](const tkvSegment& s, const tV2& p, float h) {
        if (V2Abstand(p, L) > 0.01f || std::fabs(h - H) <= 0.01f) return;
        const tV2 a = s.gp(0), b = s.gp(1);
        const float l = V2Abstand(a, b);
        const tV2 d = l > 0 ? tV2{(b.x - a.x) / l, (b.y - a.y) / l} : tV2{};
        punkt({p.x + 0.01f * d.x, p.y + 0.01f * d.y}, h);
        H = h;
    };
    auto schliessen = [&](const tV2& p, float h) {
        punkt(p, h);
        L = p;
        H = h;
    };
    for (int32_t i = 0; i < m; ++i) {
        const tkvSegment& s = *Segment(i);
        if (s.binVirtuell()) continue;
        switch (s.Geclippt()) {
            case 0:
            case 1: {
                const float h = s.Geclippt() == 0 ? 0 : z;
                oeffnen(s, s.gp(0), h);
                schliessen(s.gp(1), h);
                break;
            }
            case 2: {
                const tClipObjekt& c = *s.dieClipDaten;
                const int32_t n = c.Anzahl();
                if (n == 0) break;
                const float basis = z - wandhoehe;
                tV2 p;
                c.p(0, p);
                oeffnen(s, p, basis + c.h(0));
                for (int32_t k = 1; k < n - 1; ++k) {
                    c.p(k, p);
                    punkt(p, basis + c.h(k));
                }
                c.p(n - 1, p);
                schliessen(p, basis + c.h(n - 1));
                break;
            }
            default: break;
        }
    }
    adder.Umkehren(umkehren);
}

bool tkvKontur::AnDaechernClippen(const std::vector<std::vector<tClipProfilPunkt>>* tabellen, int32_t& basis,
                                  int32_t art, float hoeheA, float hoeheB) {
    bool geaendert = false;
    const int32_t m = AnzahlSegmente();
    if (tabellen)
        for (int32_t i = 0; i < m; ++i) {
            const size_t k = static_cast<size_t>(basis + i);
            if (k < tabellen->size() && Segment(i)->AnDaechernClippen((*tabellen)[k], art, hoeheA, hoeheB))
                geaendert = true;
        }
    basis += m;
    return geaendert;
}

void tkvKontur::HoleDeckeLoecher(std::vector<std::vector<tV2>>& liste, bool decke) const {
    if (decke) LochUmrisseSammeln(liste, &tkvUrmauer::dasDeckenloch);
}

void tkvKontur::HoleBodenLoecher(std::vector<std::vector<tV2>>& liste, bool decke) const {
    if (!decke) LochUmrisseSammeln(liste, &tkvUrmauer::dasBodenloch);
}

void tkvKontur::LochUmrisseSammeln(std::vector<std::vector<tV2>>& liste,
                                   std::vector<tV2> tkvUrmauer::*umriss) const {
    liste.clear();
    std::vector<const tkvUrmauer*> mauern;
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) {
        const tkvUrmauer* m = Segment(i)->dieMauer();
        if (!Segment(i)->hatKonturPoly || !m || std::find(mauern.begin(), mauern.end(), m) != mauern.end()) continue;
        mauern.push_back(m);
        liste.push_back(m->*umriss);
    }
}

void tkvKontur::Malen(tExtDC& dc, const tWeltAbbildung& abbildung) const {
    const int32_t m = AnzahlSegmente();
    if (m == 0) return;
    std::vector<POINT> punkte(static_cast<size_t>(m) + 1);
    auto bild = [&](const tV2& p, POINT& q) {
        int32_t x = 0, y = 0;
        abbildung.WeltZuBild(p, x, y);
        q = {x, y};
    };
    bild(Segment(0)->gp(0), punkte[0]);
    for (int32_t i = 0; i < m; ++i) bild(Segment(i)->gp(1), punkte[static_cast<size_t>(i) + 1]);
    PolylineGeclippt(dc.DC(), punkte.data(), m + 1);
}

bool tkvKontur::Exportiere2DLinien(const tKonturLinienExport& e) const {
    const int32_t m = AnzahlSegmente();
    if (e.Polylinie2D) {
        std::vector<tV2> p = AllocV2Array();
        p.resize(static_cast<size_t>(m) + 1);
        return e.Polylinie2D(e.Kontext, p.data(), m, 1, 1) != 0;
    }
    if (!e.Linie2D) return false;
    for (int32_t i = 0; i < m; ++i) {
        const tV2 a = Segment(i)->gp(0), b = Segment(i)->gp(1);
        if (e.Linie2D(e.Kontext, a.x, a.y, b.x, b.y, 1, 1) == 0) return false;
    }
    return true;
}

bool tkvKontur::Exportiere3DLinien(const tKonturLinienExport& e) const {
    const int32_t m = AnzahlSegmente();
    const float unten = WandUnten(), oben = WandOben();
    for (const float z : {unten, oben}) {
        if (e.Polylinie3D) {
            std::vector<tV3> ring(static_cast<size_t>(m) + 1);
            for (int32_t i = 0; i < m; ++i) ring[static_cast<size_t>(i)] = {Segment(i)->gp(0).x, Segment(i)->gp(0).y, z};
            if (e.Polylinie3D(e.Kontext, ring.data(), m, 1, 1) == 0) return false;
            continue;
        }
        if (!e.Linie3D) return false;
        for (int32_t i = 0; i < m; ++i) {
            const tV2 a = Segment(i)->gp(0), b = Segment(i)->gp(1);
            if (e.Linie3D(e.Kontext, {a.x, a.y, z}, {b.x, b.y, z}, 1, 1) == 0) return false;
        }
    }
    if (e.Linie3D)
        for (int32_t i = 0; i < m; ++i) {
            const tV2 a = Segment(i)->gp(0);
            if (e.Linie3D(e.Kontext, {a.x, a.y, unten}, {a.x, a.y, oben}, 1, 1) == 0) return false;
        }
    return true;
}

bool tkvKontur::Exportiere2DEX(tExport2D* e) const {
    for (int32_t i = 0; e && i < AnzahlSegmente(); ++i) Segment(i)->Exportiere2DEX(e);
    return true;
}

bool tkvKontur::Exportiere3DVolumen(tKonturPlattenExport platte, void* kontext, bool oben) const {
    if (derInterneRaum && derInterneRaum->Offen(oben)) return false;
    const std::vector<tV2> p = AllocV2Array();
    if (p.empty() || !platte || !dasGeschoss) return true;
    const float basis = dasGeschoss->dasNiveau(oben ? 3 : 0);
    const float dicke = dasGeschoss->dasNiveau(oben ? 4 : 1) - basis;
    return platte(kontext, static_cast<int32_t>(p.size()), p.data(), basis, dicke, oben) != 0;
}
