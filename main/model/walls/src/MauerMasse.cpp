// Dimensions bound to a wall: the registration of dimensions with the walls their points bind
// to, and the wall's operations that keep those points attached.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "MassAnWand.h"
#include "Segment.h"
#include "Strecken.h"
#include "Urmauer.h"
#include "Wand.h"

namespace mauermasse_intern {

// Every live dimension, so that a segment or opening being freed can leave no binding behind.
std::unordered_set<tWandMass*>& LebendeMasse() {
    static std::unordered_set<tWandMass*> masse;
    return masse;
}

tOeffnungsMassDienste& Dienste() {
    static tOeffnungsMassDienste d;
    return d;
}

bool GleichAufAchsen(const tV2& a, const tV2& b) { return std::fabs(a.x - b.x) <= 0.001f && std::fabs(a.y - b.y) <= 0.001f; }

bool IstOeffnungsbindung(uint8_t art) { return art == MassbindungOeffnung || art == MassbindungWandloch; }

tV2 Einheit(const tV2& a, const tV2& b) {
    tV2 d{b.x - a.x, b.y - a.y};
    V2Normieren(d);
    return d;
}

// The point a kind-2/4 binding names on the opening, from its corners and wall-axis points.
bool OeffnungsPunkt(const tMassEcke& e, const tV2 ecken[4], const tV2 achse[3], tV2& p) {
    if (e.derIndex >= 0 && e.derIndex < 4) {
        V2PunktImAbstand(ecken[e.derIndex], ecken[(e.derIndex + 1) % 4], p, e.derKantenabstand);
        return true;
    }
    const int32_t j = e.derIndex - 4;
    if (j < 0 || j > 2) return false;
    V2PunktImAbstand(achse[j], achse[(j + 1) % 3], p, e.derKantenabstand);
    return true;
}

}  // namespace mauermasse_intern

namespace mmi = mauermasse_intern;

void OeffnungsMassDiensteSetzen(const tOeffnungsMassDienste& dienste) { mmi::Dienste() = dienste; }
const tOeffnungsMassDienste& OeffnungsMassDienste() { return mmi::Dienste(); }

// ---- the dimension's side ---------------------------------------------------------------------

tWandMass::tWandMass() { mmi::LebendeMasse().insert(this); }

tWandMass::~tWandMass() {
    mmi::LebendeMasse().erase(this);
    for (tkvUrmauer* m : dieWaende) m->MassEntfernen(this);
}

void tWandMass::MasspunkteNeuSetzen(bool) {
    const tV2 p0 = Masspunkt(0), p1 = Masspunkt(1);
    const tMassEcke e0 = dieMassEcken[0], e1 = dieMassEcken[1];
    NeuerMasspunkt(0, e0, p0);
    NeuerMasspunkt(1, e1, p1);
}

tkvUrmauer* tWandMass::WandDerBindung(int32_t i) const {
    const tMassEcke& e = dieMassEcken[i];
    if (!e.dasObjekt) return nullptr;
    if (e.dieArt == MassbindungSegment) {
        const auto* s = static_cast<const tkvSegment*>(e.dasObjekt);
        return s->dieWand ? s->dieWand->dieMauer : nullptr;
    }
    if (mmi::IstOeffnungsbindung(e.dieArt) && mmi::Dienste().Punkte) {
        tkvUrmauer* mauer = nullptr;
        tV2 ecken[4], achse[3];
        if (mmi::Dienste().Punkte(e.dasObjekt, mauer, ecken, achse)) return mauer;
    }
    return nullptr;
}

void tWandMass::WandbindungenEintragen() {
    for (int32_t i = 0; i < 2; ++i)
        if (tkvUrmauer* m = WandDerBindung(i)) m->MassEinfuegen(this);
}

void tWandMass::WandVergessen(tkvUrmauer* mauer) { dieWaende.erase(std::remove(dieWaende.begin(), dieWaende.end(), mauer), dieWaende.end()); }

void MassbindungenAnObjektLoesen(const void* objekt) {
    if (!objekt || mmi::LebendeMasse().empty()) return;
    for (tWandMass* m : mmi::LebendeMasse())
        for (tMassEcke& e : m->dieMassEcken)
            if (e.dasObjekt == objekt && e.dieArt != MassbindungKeine) {
                e.dieArt = MassbindungKeine;
                e.dasObjekt = nullptr;
            }
}

// ---- the wall's side ------------------------------------------------------------------------------

void tkvUrmauer::MassEinfuegen(tWandMass* mass) {
    if (!mass || std::find(_dieMasse.begin(), _dieMasse.end(), mass) != _dieMasse.end()) return;
    _dieMasse.push_back(mass);
    if (std::find(mass->dieWaende.begin(), mass->dieWaende.end(), this) == mass->dieWaende.end())
        mass->dieWaende.push_back(this);
}

void tkvUrmauer::MassEntfernen(tWandMass* mass) {
    _dieMasse.erase(std::remove(_dieMasse.begin(), _dieMasse.end(), mass), _dieMasse.end());
}

void tkvUrmauer::MasseFreigeben() {
    for (tWandMass* m : _dieMasse) m->WandVergessen(this);
    _dieMasse.clear();
}

void tkvUrmauer::AlteMasseVorbereiten() {
    for (tWandMass* m : _dieMasse)
        for (int32_t i = 0; i < 2; ++i)
            if (m->dieMassEcken[i].dieArt == MassbindungSegment && m->WandDerBindung(i) == this) m->dieBindungGueltig[i] = 0;
}

void tkvUrmauer::MasseUebertragen(tkvSegment* alt, tkvSegment* neu) {
    if (alt) MasseUebertragenEX(alt, alt->gp(1), neu);
}

void tkvUrmauer::MasseUebertragenEX(const void* alt, const tV2& altesEnde, tkvSegment* neu) {
    if (!neu || _dieMasse.empty()) return;
    // Setting a point may change the list: walk a copy.
    const std::vector<tWandMass*> masse = _dieMasse;
    for (tWandMass* m : masse)
        for (int32_t i = 0; i < 2; ++i) {
            tMassEcke e = m->dieMassEcken[i];
            if (e.dieArt != MassbindungSegment || e.dasObjekt != alt) continue;
            m->dieBindungGueltig[i] = 1;
            e.dasObjekt = neu;
            tV2 p;
            if (e.amSegmentende) {
                p = mmi::GleichAufAchsen(m->Masspunkt(i), altesEnde) ? neu->gp(1) : neu->gp(0);
            } else {
                const tV2 d = mmi::Einheit(derAnfangspunkt, derEndpunkt);
                // Face 0 lies right of the axis, the others are taken on the left.
                const tV2 n = neu->dieWand && neu->dieWand->dieSeite == 0 ? tV2{d.y, -d.x} : tV2{-d.y, d.x};
                const float h = DieDicke() / 2;
                p = {derAnfangspunkt.x + e.dieWandposition * d.x + h * n.x,
                     derAnfangspunkt.y + e.dieWandposition * d.y + h * n.y};
            }
            m->NeuerMasspunkt(i, e, p);
        }
}

void tkvUrmauer::WinkelmasseAngleichen(tkvSegment* alt, tkvSegment* neu) {
    if (alt) WinkelmasseAngleichenEX(alt->gp(0), alt->gp(1), neu);
}

void tkvUrmauer::WinkelmasseAngleichenEX(const tV2& altStart, const tV2& altEnde, tkvSegment* neu) {
    if (!neu || _dieMasse.empty()) return;
    const tV2 da = mmi::Einheit(altStart, altEnde), dn = mmi::Einheit(neu->gp(0), neu->gp(1));
    if (mmi::GleichAufAchsen(da, dn)) return;
    const std::vector<tWandMass*> masse = _dieMasse;
    for (tWandMass* m : masse) {
        if (!m->istWinkelmass()) continue;
        const tMassEcke& e0 = m->dieMassEcken[0];
        const tMassEcke& e1 = m->dieMassEcken[1];
        if (e0.dieArt != MassbindungSegment || e1.dieArt != MassbindungSegment) continue;
        if (e0.dasObjekt != neu && e1.dasObjekt != neu) continue;
        const auto* q = static_cast<const tkvSegment*>(e0.dasObjekt == neu ? e1.dasObjekt : e0.dasObjekt);
        if (!q) continue;
        tV2 r;
        if (!GeradenSchnittpunkt(neu->gp(0), neu->gp(1), q->gp(0), q->gp(1), r)) continue;
        auto geordnet = [&r](const tkvSegment* s, tV2& nah, tV2& fern) {
            nah = s->gp(0), fern = s->gp(1);
            if (V2Abstand(fern, r) < V2Abstand(nah, r)) std::swap(nah, fern);
        };
        tV2 pNah, pFern, qNah, qFern;
        geordnet(neu, pNah, pFern);
        geordnet(q, qNah, qFern);
        m->BaueNeuAusPunkten(pNah, pFern, qFern, qNah);
    }
}

void tkvUrmauer::AlteMasseEntfernen() {
    if (_dieMasse.empty()) return;
    const std::vector<tWandMass*> masse = _dieMasse;
    _dieMasse.clear();
    for (tWandMass* m : masse) {
        m->WandVergessen(this);
        for (int32_t i = 0; i < 2; ++i) {
            tMassEcke e = m->dieMassEcken[i];
            if (e.dieArt == MassbindungSegment && m->WandDerBindung(i) == this) {
                if (!m->dieBindungGueltig[i]) e = {};
                m->NeuerMasspunkt(i, e, m->Masspunkt(i));
            } else if (mmi::IstOeffnungsbindung(e.dieArt)) {
                MassEinfuegen(m);
            }
        }
        // A dimension still bound to a segment of this wall stays with it.
        if (m->WandDerBindung(0) == this || m->WandDerBindung(1) == this) MassEinfuegen(m);
    }
}

bool tkvUrmauer::BemassungVerschiebenFTWL(void* oeffnung) {
    const tOeffnungsMassDienste& d = mmi::Dienste();
    if (!oeffnung) {
        if (!d.Oeffnungen) return false;
        std::vector<void*> alle;
        d.Oeffnungen(*this, alle);
        bool geaendert = false;
        for (void* o : alle) geaendert = BemassungVerschiebenFTWL(o) || geaendert;
        return geaendert;
    }
    tkvUrmauer* mauer = nullptr;
    tV2 ecken[4], achse[3];
    if (!d.Punkte || !d.Punkte(oeffnung, mauer, ecken, achse)) return false;
    bool geaendert = false;
    const std::vector<tWandMass*> masse = _dieMasse;
    for (tWandMass* m : masse) {
        bool diesesGeaendert = false;
        for (int32_t i = 0; i < 2; ++i) {
            const tMassEcke& e = m->dieMassEcken[i];
            if (!mmi::IstOeffnungsbindung(e.dieArt) || e.dasObjekt != oeffnung) continue;
            tV2 p;
            if (!mmi::OeffnungsPunkt(e, ecken, achse, p)) continue;
            if (p.x != m->Masspunkt(i).x || p.y != m->Masspunkt(i).y) diesesGeaendert = true;
            m->MasspunktSetzen(i, p);
        }
        if (diesesGeaendert) {
            m->MassInvalidieren();
            m->NeuBerechnen();
            m->MassInvalidieren();
            geaendert = true;
        }
    }
    if (d.BeschriftungVerschieben) d.BeschriftungVerschieben(oeffnung);
    return geaendert;
}

void tkvUrmauer::MasseLoesen() {
    for (tWandMass* m : _dieMasse)
        for (int32_t i = 0; i < 2; ++i)
            if (m->WandDerBindung(i) == this) m->dieMassEcken[i].dieArt = MassbindungKeine;
}

void tkvUrmauer::dieFenstermasseSpiegeln() {
    const tOeffnungsMassDienste& d = mmi::Dienste();
    if (_dieMasse.empty() || !d.Oeffnungen || !d.Punkte) return;
    std::vector<void*> alle;
    d.Oeffnungen(*this, alle);
    for (void* o : alle) {
        tkvUrmauer* mauer = nullptr;
        tV2 ecken[4], achse[3];
        if (!d.Punkte(o, mauer, ecken, achse)) continue;
        for (tWandMass* m : _dieMasse)
            for (tMassEcke& e : m->dieMassEcken) {
                if (e.dieArt != MassbindungOeffnung || e.dasObjekt != o || e.derIndex < 0 || e.derIndex >= 4) continue;
                const int16_t a = e.derIndex;
                // Mirrored, corners 0 and 1, 2 and 3 change places; an edge runs the other way.
                const int16_t gespiegelt = static_cast<int16_t>((5 - a) % 4);
                if (e.derKantenabstand == 0) {
                    e.derIndex = gespiegelt;
                } else {
                    e.derIndex = static_cast<int16_t>((gespiegelt + 3) % 4);
                    e.derKantenabstand = V2Abstand(ecken[a], ecken[(a + 1) % 4]) - e.derKantenabstand;
                }
            }
    }
}

void tkvUrmauer::FTWLLoeschen(void* oeffnung, bool mitUndo) { FTWLMassbindungenLoesen(*this, oeffnung, mitUndo, nullptr); }

void FTWLMassbindungenLoesen(tkvUrmauer& mauer, void* oeffnung, bool mitUndo, std::vector<tGeloesteMassbindung>* geloest) {
    if (!oeffnung || mauer._dieMasse.empty()) return;
    const std::vector<tWandMass*> masse = mauer._dieMasse;
    for (tWandMass* m : masse) {
        bool geaendert = false;
        for (int32_t i = 0; i < 2; ++i) {
            tMassEcke& e = m->dieMassEcken[i];
            if (!mmi::IstOeffnungsbindung(e.dieArt) || e.dasObjekt != oeffnung) continue;
            if (geloest) geloest->push_back({m, i, e});
            e = {};
            geaendert = true;
        }
        if (geaendert) m->MasspunkteNeuSetzen(mitUndo);
    }
}

void MassbindungenWiederherstellen(const std::vector<tGeloesteMassbindung>& bindungen) {
    std::vector<tWandMass*> geaendert;
    for (const tGeloesteMassbindung& b : bindungen) {
        // A dimension freed meanwhile is not touched; a point bound anew keeps its new binding.
        if (!b.Mass || !mmi::LebendeMasse().count(b.Mass) || b.Punkt < 0 || b.Punkt > 1) continue;
        tMassEcke& e = b.Mass->dieMassEcken[b.Punkt];
        if (e.dieArt != MassbindungKeine) continue;
        e = b.Ecke;
        if (std::find(geaendert.begin(), geaendert.end(), b.Mass) == geaendert.end()) geaendert.push_back(b.Mass);
    }
    for (tWandMass* m : geaendert) {
        m->WandbindungenEintragen();
        m->MasspunkteNeuSetzen(false);
    }
}
