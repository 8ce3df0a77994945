// Pit and edge outlines: see Kantenpolygone.h.
#include "Kantenpolygone.h"

#include <cmath>
#include <memory>

#include "Strecken.h"

namespace kantenpolygone_intern {
inline int32_t Zyk(int32_t i, int32_t n) { return ((i % n) + n) % n; }
}  // namespace kantenpolygone_intern

namespace kpi = kantenpolygone_intern;

// ---- tBGPolygon ----
tBGPolygon* tBGPolygon::Create(int32_t n, int32_t anzahlMarken, uint8_t marke) {
    try {
        auto* p = new tBGPolygon(n);
        p->Marken.assign(std::max(anzahlMarken, 0), marke);
        return p;
    } catch (const tStillerAbbruch&) {
        return nullptr;
    }
}

tBGPolygon* tBGPolygon::CreateKopie(const tBasispolygon* basis, int32_t anzahlMarken, uint8_t marke) {
    if (!basis) return nullptr;
    tBGPolygon* p = Create(basis->Anzahl, anzahlMarken, marke);
    if (p) {
        p->PunkteErsetzen(basis->PunkteFeld, basis->Anzahl);
        p->GrenzenAktualisieren();
    }
    return p;
}

tBGPolygon* tBGPolygon::CreateKopieMitMarken(const tBasispolygon* basis, const uint8_t* marken, int32_t anzahlMarken) {
    tBGPolygon* p = CreateKopie(basis, anzahlMarken, 0);
    if (p && marken) std::copy(marken, marken + p->Marken.size(), p->Marken.begin());
    return p;
}

tBGPolygon* tBGPolygon::CreateAusSpeicher(tSpeicherCursor& cursor) { return CreateAusSpeicherTransformiert(cursor, nullptr); }

tBGPolygon* tBGPolygon::CreateAusSpeicherTransformiert(tSpeicherCursor& cursor, const tMatrix44* matrix) {
    std::unique_ptr<tSimples2DPolygon> roh(tSimples2DPolygon::CreateAusSpeicherTransformiert(cursor, matrix));
    if (!roh) return nullptr;
    tBGPolygon* p = CreateKopie(roh.get(), roh->Anzahl, 1);
    if (p) {
        p->Farbe = roh->Farbe;
        p->Stiftstil = roh->Stiftstil;
    }
    return p;
}

std::vector<int32_t> tBGPolygon::LebendePositionen() const {
    std::vector<int32_t> r;
    for (int32_t m = 0; m < nMarken(); ++m)
        if (Marken[m]) r.push_back(m);
    return r;
}

bool tBGPolygon::AussenSeite(const tV2& p, const tV2& a, const tV2& b, bool linksrum) const {
    const float k = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return linksrum ? k < 0 : k > 0;
}

bool tBGPolygon::UeberfluessigePunkteEntfernen(float winkel, float laenge) {
    const int32_t n = Anzahl;
    if (n < 3) return false;
    const std::vector<int32_t> pos = LebendePositionen();
    std::vector<tV2> rest;
    for (int32_t k = 0; k < n; ++k) {
        const tV2& vor = PunkteFeld[kpi::Zyk(k - 1, n)];
        const tV2& p = PunkteFeld[k];
        const tV2& nach = PunkteFeld[kpi::Zyk(k + 1, n)];
        if (!V2PunktUeberfluessig(vor, p, nach, winkel, laenge) || (V2FastGleich(vor, p) && V2FastGleich(nach, p))) {
            rest.push_back(p);
        } else if (k < static_cast<int32_t>(pos.size())) {
            Marken[pos[k]] = 0;
        }
    }
    if (static_cast<int32_t>(rest.size()) == n) return false;
    Ersetzen(rest);
    return true;
}

bool tBGPolygon::SpitzenEntfernen() {
    const int32_t n = Anzahl;
    if (n < 5) return false;
    const bool links = Linksrum();
    const std::vector<int32_t> pos = LebendePositionen();
    auto innen = [&](const tV2& p, const tV2& a, const tV2& b) { return !AussenSeite(p, a, b, links); };
    std::vector<tV2> rest;
    for (int32_t j = 0; j < n;) {
        const int32_t j1 = kpi::Zyk(j + 1, n);
        bool spitze = false;
        for (int32_t k = j + 2; k < n && !spitze && j1 != 0; ++k) {
            const tV2& a = PunkteFeld[k];
            const tV2& b = PunkteFeld[kpi::Zyk(k + 1, n)];
            spitze = (V2AufStreckeOhneEnden(a, PunkteFeld[j1], b) && innen(PunkteFeld[j], a, b)) ||
                     (V2AufStreckeOhneEnden(a, PunkteFeld[j], b) && innen(PunkteFeld[j1], a, b));
        }
        if (spitze) {
            for (int32_t x : {j, j1})
                if (x < static_cast<int32_t>(pos.size())) Marken[pos[x]] = 0;
            j += 2;
        } else {
            rest.push_back(PunkteFeld[j]);
            ++j;
        }
    }
    Ersetzen(rest);
    return true;
}

bool tBGPolygon::KreuzungenEntfernen() {
    const int32_t n = Anzahl;
    if (n <= 4) return false;
    if (SpitzenEntfernen() && !UeberschneidetSich()) return true;
    const int32_t m = Anzahl;
    const std::vector<int32_t> pos = LebendePositionen();
    std::vector<tV2> rest{PunkteFeld[0]};
    for (int32_t j = 0; j < m - 1;) {
        bool schnitt = false;
        for (int32_t k = j + 2; k < m - 1 && !schnitt; ++k) {
            tV2 r;
            if (!GeradenSchnittpunkt(PunkteFeld[j], PunkteFeld[j + 1], PunkteFeld[k], PunkteFeld[k + 1], r)) continue;
            if (!V2AufStrecke(PunkteFeld[j], r, PunkteFeld[j + 1]) || !V2AufStrecke(PunkteFeld[k], r, PunkteFeld[k + 1]))
                continue;
            if (V2FastGleich(r, PunkteFeld[j]) || V2FastGleich(r, PunkteFeld[j + 1])) continue;
            for (int32_t x = j + 1; x <= k; ++x)
                if (x < static_cast<int32_t>(pos.size())) Marken[pos[x]] = 0;
            rest.push_back(r);
            rest.push_back(PunkteFeld[k + 1]);
            j = k + 1;
            schnitt = true;
        }
        if (!schnitt) {
            rest.push_back(PunkteFeld[j + 1]);
            ++j;
        }
    }
    if (static_cast<int32_t>(rest.size()) < m) Ersetzen(rest);
    return true;
}

bool tBGPolygon::HatKurzeKante(float d) {
    const int32_t n = Anzahl;
    if (n < 4) return false;
    for (int32_t i = 0; i < n; ++i) {
        const tV2 &a = PunkteFeld[i], &b = PunkteFeld[kpi::Zyk(i + 1, n)], &c = PunkteFeld[kpi::Zyk(i + 2, n)],
                   &e = PunkteFeld[kpi::Zyk(i + 3, n)];
        tV2 s;
        if (V2Abstand(b, c) < d && GeradenSchnittpunkt(a, b, c, e, s)) return true;
    }
    return false;
}

bool tBGPolygon::KurzeKantenErsetzen(float d) {
    const int32_t n = Anzahl;
    if (n < 4) return false;
    const std::vector<int32_t> pos = LebendePositionen();
    std::vector<tV2> rest;
    for (int32_t i = 0; i < n; ++i) {
        const tV2 &a = PunkteFeld[i], &b = PunkteFeld[kpi::Zyk(i + 1, n)];
        tV2 s;
        if (V2Abstand(a, b) < d && i + 1 < n &&
            GeradenSchnittpunkt(PunkteFeld[kpi::Zyk(i - 1, n)], a, b, PunkteFeld[kpi::Zyk(i + 2, n)], s)) {
            rest.push_back(s);
            if (i + 1 < static_cast<int32_t>(pos.size())) Marken[pos[i + 1]] = 0;
            ++i;   // the next point is skipped
        } else {
            rest.push_back(a);
        }
    }
    Ersetzen(rest);
    return true;
}

bool tBGPolygon::AnVorlageAnpassen(tBGPolygon* vorlage, float d) {
    if (!vorlage || vorlage->nMarken() != nMarken()) return false;
    for (int32_t runde = 0; runde <= Anzahl && UeberschneidetSich(); ++runde) KreuzungenEntfernen();
    UeberfluessigePunkteEntfernen(0.001f, 0.001f);
    const bool links = vorlage->Linksrum();
    const int32_t n = Anzahl;
    std::vector<int32_t> tIndex(nMarken(), -1), oIndex(nMarken(), -1);
    for (int32_t m = 0, t = 0, o = 0; m < nMarken(); ++m) {
        if (vorlage->Marken[m]) tIndex[m] = t++;
        if (Marken[m]) oIndex[m] = o++;
    }
    std::vector<tV2> rest;
    for (int32_t m = 0; m < nMarken() && n >= 3; ++m) {
        const int32_t j = oIndex[m], r = tIndex[m];
        if (j < 0) continue;
        if (r < 0 || vorlage->Anzahl < 2) {
            rest.push_back(PunkteFeld[j]);
            continue;
        }
        const tV2 &oj = PunkteFeld[j], &oj1 = PunkteFeld[kpi::Zyk(j + 1, n)];
        const tV2 &tr = vorlage->PunkteFeld[r], &tr1 = vorlage->PunkteFeld[kpi::Zyk(r + 1, vorlage->Anzahl)];
        tV2 a;
        const bool kollabiert = GeradenSchnittpunkt(tr, oj, tr1, oj1, a) && AussenSeite(a, tr, tr1, links) &&
                                (V2Abstand(oj, tr) > V2Abstand(a, tr) || V2Abstand(oj1, tr1) > V2Abstand(a, tr1));
        if (!kollabiert) {
            rest.push_back(oj);
            continue;
        }
        tV2 s;
        const tV2 &vor = PunkteFeld[kpi::Zyk(j - 1, n)], &nach2 = PunkteFeld[kpi::Zyk(j + 2, n)];
        if (GeradenSchnittpunkt(vor, oj, oj1, nach2, s) && (V2AufStrecke(vor, s, oj) || V2AufStrecke(oj1, s, nach2))) {
            rest.push_back(s);   // the collapsed edge becomes one corner
            for (int32_t x = m + 1; x < nMarken(); ++x)
                if (oIndex[x] >= 0) {
                    Marken[x] = 0;
                    oIndex[x] = -1;
                    break;
                }
        } else {
            Marken[m] = 0;
        }
    }
    if (static_cast<int32_t>(rest.size()) < n) Ersetzen(rest);
    for (int32_t runde = 0; runde < n && HatKurzeKante(d); ++runde)
        if (!KurzeKantenErsetzen(d)) return false;
    GrenzenAktualisieren();
    return true;
}

bool tBGPolygon::HatNullkante() {
    for (int32_t i = 0; i < Anzahl; ++i)
        if (V2FastGleich(PunkteFeld[i], PunkteFeld[kpi::Zyk(i + 1, Anzahl)])) return true;
    return false;
}

bool tBGPolygon::IstVersatzVon(tBGPolygon* andere) {
    if (!andere || andere->UeberschneidetSich() || andere->HatNullkante() || andere->Anzahl != Anzahl) return false;
    const bool links = Linksrum();
    const int32_t n = Anzahl;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t k = kpi::Zyk(i + 1, n);
        tV2 a;
        if (!GeradenSchnittpunkt(PunkteFeld[i], andere->PunkteFeld[i], PunkteFeld[k], andere->PunkteFeld[k], a)) continue;
        if (!AussenSeite(a, PunkteFeld[i], PunkteFeld[k], links)) continue;
        if (V2Abstand(andere->PunkteFeld[i], PunkteFeld[i]) > V2Abstand(a, PunkteFeld[i]) ||
            V2Abstand(andere->PunkteFeld[k], PunkteFeld[k]) > V2Abstand(a, PunkteFeld[k]))
            return false;
    }
    return true;
}

// ---- t2DKantenPolygon ----
t2DKantenPolygon::t2DKantenPolygon(int32_t n, int32_t farbe, int32_t stiftstil, float basishoehe)
    : tSimples2DPolygon(n, farbe, stiftstil), Basishoehe(basishoehe) {
    HoehenFeld.assign(Kapazitaet, 0);
    KantenartenFeld.assign(Kapazitaet, 0);
}

bool t2DKantenPolygon::PunktAnhaengen3(const tV3& p, uint8_t kennung) {
    if (!PunktAnhaengen({p.x, p.y})) return false;
    if (static_cast<int32_t>(HoehenFeld.size()) < Kapazitaet) {
        HoehenFeld.resize(Kapazitaet, 0);
        KantenartenFeld.resize(Kapazitaet, 0);
    }
    HoehenFeld[Anzahl - 1] = p.z;
    KantenartenFeld[Anzahl - 1] = kennung;
    return true;
}

bool t2DKantenPolygon::UeberfluessigePunkteEntfernen3(float winkel, float laenge) {
    int32_t n = Anzahl;
    const bool weg =
        V2PunkteAusduennenMitWerten(PunkteFeld, Anzahl - 1, HoehenFeld.data(), KantenartenFeld.data(), n, winkel, laenge);
    Anzahl = n;
    return weg;
}

void t2DKantenPolygon::BeiHoeheSchneiden(float h) {
    const float c = h + Basishoehe;
    const int32_t n = Anzahl;
    std::vector<tV3> punkte;
    std::vector<uint8_t> arten;
    for (int32_t r = 0; r < n; ++r) {
        const int32_t s = kpi::Zyk(r + 1, n);
        const tV2 pr = PunkteFeld[r], ps = PunkteFeld[s];
        const float zr = HoehenFeld[r], zs = HoehenFeld[s];
        punkte.push_back({pr.x, pr.y, zr});
        arten.push_back(KantenartenFeld[r]);
        if (zr <= c && zs <= c) {
            arten.back() = 0;
        } else if (zr > c && zs > c) {
            arten.back() = 1;
        } else {
            // In the profile plane (x, height) the edge meets the height c.
            const float t = (c - zr) / (zs - zr);
            const float xc = pr.x + t * (ps.x - pr.x);
            const float weg = std::hypot(xc - pr.x, c - zr);
            tV2 richtung{ps.x - pr.x, ps.y - pr.y};
            V2Normieren(richtung);
            const float y = pr.y + richtung.y * weg;
            const bool hinauf = zs > zr;
            arten.back() = hinauf ? 0 : 1;
            punkte.push_back({xc, y, c});
            arten.push_back(hinauf ? 1 : 0);
        }
    }
    Leeren();
    for (size_t i = 0; i < punkte.size(); ++i) PunktAnhaengen3(punkte[i], arten[i]);
}
