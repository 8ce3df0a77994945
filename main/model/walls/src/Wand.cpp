#include "Wand.h"

#include <algorithm>
#include <cmath>

#include "Kontur.h"
#include "Mauerliste.h"
#include "Segment.h"
#include "Urmauer.h"

namespace wand_intern {

// Moves every item of von behind those of nach (von is left empty).
void AlleVerschieben(TCollection& von, TCollection& nach) {
    for (int32_t i = 0; i < von.Count; ++i) nach.AtInsert(nach.Count, von.Items[i]);
    von.DeleteAll();
}

// The old segment a takes the place of the new one b in the chains: b's neighbours per trace
// side and its opposite segment now lead to a.
void NachbarnUebernehmen(tkvSegment& a, tkvSegment& b) {
    for (int k = 0; k < 2; ++k) {
        a.dieNachfolger[k] = b.dieNachfolger[k];
        a.dieVorlaeufer[k] = b.dieVorlaeufer[k];
        if (a.dieNachfolger[k] && a.dieNachfolger[k]->dieVorlaeufer[k] == &b) a.dieNachfolger[k]->dieVorlaeufer[k] = &a;
        if (a.dieVorlaeufer[k] && a.dieVorlaeufer[k]->dieNachfolger[k] == &b) a.dieVorlaeufer[k]->dieNachfolger[k] = &a;
        b.dieNachfolger[k] = b.dieVorlaeufer[k] = nullptr;
    }
    a.dasGegensegment = b.dasGegensegment;
    if (a.dasGegensegment && a.dasGegensegment->dasGegensegment == &b) a.dasGegensegment->dasGegensegment = &a;
    b.dasGegensegment = nullptr;
}

}  // namespace wand_intern

tkvWand::tkvWand(tkvUrmauer* mauer, int16_t seite, const tV2& start, const tV2& ende)
    : tkvInNurEinemGeschossSelektierbares(1, 0, mauer ? mauer->dieGeschossVar : nullptr, nullptr, 0),
      derStartpunkt(start),
      derEndpunkt(ende),
      dieMauer(mauer),
      dieSegmente(true, 1, 2),
      dieAltenSegmente(true, 1, 2),
      dieSeite(seite) {
    dieStartecke = {start.x, start.y, 0, 0};
    dieEndecke = {ende.x, ende.y, 0, 0};
}

tkvWand::~tkvWand() {
    // A segment in both lists is freed once.
    for (int32_t i = 0; i < dieSegmente.Count; ++i) dieAltenSegmente.Delete(dieSegmente.Items[i]);
    dieAltenSegmente.FreeAll();
    dieSegmente.FreeAll();
}

void tkvWand::Verschieben(const tV2& start, const tV2& ende) {
    derStartpunkt = start;
    derEndpunkt = ende;
}

void tkvWand::RichtungUmdrehen(const tMatrix44& m, int16_t seite) {
    dieSeite = seite;
    V2MitMatrix(tV2(derStartpunkt), m, derStartpunkt);
    V2MitMatrix(tV2(derEndpunkt), m, derEndpunkt);
    for (WandPunktSatz* e : {&dieStartecke, &dieEndecke}) {
        tV2 p;
        V2MitMatrix(PunktVon(*e), m, p);
        e->x = p.x;
        e->y = p.y;
    }
    for (int32_t i = 0; i < dieSegmente.Count; ++i) Segment(i)->RichtungUmdrehen();
    dieSegmente.Umkehren();
}

tkvSegment* tkvWand::kannFTWLEinfuegen(float x, float w) const {
    for (int32_t i = 0; i < dieSegmente.Count; ++i)
        if (Segment(i)->kannFTWLEinfuegen(x, w)) return Segment(i);
    return nullptr;
}
tkvSegment* tkvWand::kannFTWLEinfuegenEX(float x, float w) const {
    for (int32_t i = 0; i < dieSegmente.Count; ++i)
        if (Segment(i)->kannFTWLEinfuegenEX(x, w)) return Segment(i);
    return nullptr;
}
tkvSegment* tkvWand::kannFTWLTeilweiseEinfuegen(float x, float w) const {
    for (int32_t i = 0; i < dieSegmente.Count; ++i)
        if (Segment(i)->kannFTWLTeilweiseEinfuegen(x, w)) return Segment(i);
    return nullptr;
}
tkvSegment* tkvWand::kannFTWLTeilweiseEinfuegenEX(float x, float w) const {
    for (int32_t i = 0; i < dieSegmente.Count; ++i)
        if (Segment(i)->kannFTWLTeilweiseEinfuegenEX(x, w)) return Segment(i);
    return nullptr;
}

void tkvWand::dieSegmenteLoeschen() { dieSegmente.DeleteAll(); }

void tkvWand::macheUnSichtbar(tEckzustand& start, tEckzustand& ende) {
    // The unlinked segments go to the old list so that they are freed with the next rebuild.
    wand_intern::AlleVerschieben(dieSegmente, dieAltenSegmente);
    start.Flags |= 2;
    ende.Flags |= 1;
    Zustandsbits = 0;
    SegmenteNeu = false;
}

void tkvWand::neueSegmente(tkvMauerliste* liste, const WandPunktSatz& startecke, const WandPunktSatz& endecke,
                           tEckzustand& startzustand, tEckzustand& endzustand, int32_t erster, int32_t n,
                           bool startFrei) {
    Zustandsbits &= ~(WandStartFrei | WandGanzFrei | WandEndeFrei);
    if (startFrei) Zustandsbits |= WandStartFrei;
    if (startFrei && n == 0) Zustandsbits |= WandGanzFrei;
    if (startFrei != (n % 2 == 1)) Zustandsbits |= WandEndeFrei;

    const tMauerProps& props = dieMauer->dieMProps;
    const tTexturSatz textur = TexturSatzVon(props);
    const bool sichtbar = props.Texturiert != 0;
    const bool fassade = props.MaterialVonUnten != 0;

    dieAltenSegmente.FreeAll();
    wand_intern::AlleVerschieben(dieSegmente, dieAltenSegmente);
    dieStartecke = startecke;
    dieEndecke = endecke;

    auto punkt = [&](int32_t k) {
        const WandPunktSatz* p = liste ? liste->SegmentPunkt(erster + k) : nullptr;
        return p ? *p : WandPunktSatz{};
    };
    auto neu = [&](const WandPunktSatz& a, const WandPunktSatz& b, int32_t alt) {
        auto* s = new tkvSegment(this, a, b, textur, sichtbar, fassade, props.Linienfarbe, 0);
        if (alt < dieAltenSegmente.Count)
            s->dieLinieUndFuellung = dieAltenSegmente.AtAls<tkvSegment>(alt)->dieLinieUndFuellung;
        dieSegmente.AtInsert(dieSegmente.Count, static_cast<TBPObject*>(s));
    };

    if (n > 0) {
        if (startFrei) {
            neu(dieStartecke, punkt(0), 0);
            startzustand.Flags |= 2;
            --n;
            ++erster;
        } else {
            startzustand.Punkt2 = PunktVon(punkt(0));
        }
        for (int32_t j = 0; j < n / 2; ++j) neu(punkt(2 * j), punkt(2 * j + 1), j);
        if (n % 2 == 1) {
            neu(punkt(n - 1), dieEndecke, 0);
            endzustand.Flags |= 1;
        } else {
            endzustand.Punkt1 = PunktVon(punkt(n - 1));
        }
    } else {
        startzustand.Flags |= 2;
        endzustand.Flags |= 1;
        neu(dieStartecke, dieEndecke, 0);
    }
    SegmenteNeu = true;
}

float Ueberdeckungsmass(const tkvSegment* a, const tkvSegment* b) {
    float m = std::min(a->dieLambdas[1], b->dieLambdas[1]) - std::max(a->dieLambdas[0], b->dieLambdas[0]);
    if (a->dieLambdas[1] == b->dieLambdas[1] || a->dieLambdas[0] == b->dieLambdas[0]) m += 1000;
    if (V2Abstand(a->gp(1), b->gp(1)) < 0.001f && V2Abstand(a->gp(0), b->gp(0)) < 0.001f) m += 1000;
    return m;
}

void tkvWand::NeueSegmenteAbgleichen(tkvMauerliste* liste) {
    if (!SegmenteNeu) return;
    try {
        if (liste) liste->SegmenteAbgleichenBeginnen(this);
        SegmenteVergleichen();
        if (liste) liste->SegmenteAbgleichenBeenden(this);
    } catch (...) {
    }
    SegmenteNeu = false;
}

void tkvWand::SegmenteVergleichen() {
    const int32_t nAlt = dieAltenSegmente.Count;
    for (int32_t i = 0; i < dieSegmente.Count; ++i) {
        tkvSegment* b = Segment(i);
        tkvSegment* vor = nullptr;
        if (nAlt == dieSegmente.Count) {
            vor = dieAltenSegmente.AtAls<tkvSegment>(i);
        } else {
            float best = 0;
            for (int32_t j = 0; j < nAlt; ++j) {
                tkvSegment* a = dieAltenSegmente.AtAls<tkvSegment>(j);
                const float m = Ueberdeckungsmass(a, b);
                if (m > best) best = m, vor = a;
            }
        }
        if (!vor) continue;
        b->Zustandsbits &= ~1u;
        b->derPersRaum = vor->derPersRaum;
        b->derGeladenePersRaum = vor->derGeladenePersRaum;
        b->dieRaumTexProps[0] = vor->dieRaumTexProps[0];
        b->dieRaumTexProps[1] = vor->dieRaumTexProps[1];
        b->dieTexProps = vor->dieTexProps;
        for (int c = 0; c < 3; ++c) b->dieLinienfarbe[c] = vor->dieLinienfarbe[c];
        b->istSichtbar = vor->istSichtbar;
        b->gehoertZurFassade = vor->gehoertZurFassade;
        b->Materialindex = vor->Materialindex;
        b->derVorgaenger = vor;
    }
    try {
        SegmenteAbgleichen();
    } catch (...) {
    }
}

void tkvWand::SegmenteAbgleichen() {
    if (dieAltenSegmente.Count == 0) return;
    if (dieSegmente.Count == 0) {
        dieAltenSegmente.FreeAll();
        return;
    }
    // The contours are traced anew and the openings look for their segments again afterwards.
    for (int32_t i = 0; i < dieSegmente.Count; ++i) {
        tkvSegment* b = Segment(i);
        b->dieVerlaengertenEcken[0] = b->dieStartecke;
        b->dieVerlaengertenEcken[1] = b->dieEndecke;
    }
    for (int32_t j = 0; j < dieAltenSegmente.Count;) {
        tkvSegment* a = dieAltenSegmente.AtAls<tkvSegment>(j);
        a->derVorgaenger = nullptr;
        for (tkvKontur*& k : a->meineKonturen) {
            if (k) k->SegmentVergessen(a);
            k = nullptr;
        }
        a->dieFTWLs__.dieOeffnungen.clear();
        tkvSegment* wahl = nullptr;
        float best = -1.0f;
        int32_t wahlIndex = -1;
        for (int32_t i = 0; i < dieSegmente.Count; ++i) {
            tkvSegment* b = Segment(i);
            if (b->derVorgaenger != a) continue;
            const float m = Ueberdeckungsmass(a, b);
            if (m > best) best = m, wahl = b, wahlIndex = i;
        }
        if (!wahl) {
            ++j;
            continue;
        }
        // The old object survives with the new geometry; the new one goes.
        const tV2 altStart = a->gp(0), altEnde = a->gp(1);
        a->dieStartecke = wahl->dieStartecke;
        a->dieEndecke = wahl->dieEndecke;
        for (int s = 0; s < 2; ++s) {
            a->dieLambdas[s] = wahl->dieLambdas[s];
            a->dieMauerLambdas[s] = wahl->dieMauerLambdas[s];
            a->dieVerlaengertenEcken[s] = wahl->dieVerlaengertenEcken[s];
        }
        a->hatVerlaengerteEcken = wahl->hatVerlaengerteEcken;
        wand_intern::NachbarnUebernehmen(*a, *wahl);
        dieAltenSegmente.AtDelete(j);
        dieSegmente.AtPut(wahlIndex, static_cast<TBPObject*>(a));
        delete wahl;
        if (dieMauer) {
            dieMauer->MasseUebertragenEX(a, altEnde, a);
            dieMauer->WinkelmasseAngleichenEX(altStart, altEnde, a);
        }
    }
    // The unmatched old segments stay until the next rebuild: a virtual wall that splits this
    // face again takes its pieces back from them (ids and settings kept). Nothing may lead to
    // them meanwhile, nor from them to segments that go before they do.
    for (int32_t j = 0; j < dieAltenSegmente.Count; ++j) {
        tkvSegment* a = dieAltenSegmente.AtAls<tkvSegment>(j);
        for (int k = 0; k < 2; ++k) {
            if (a->dieNachfolger[k] && a->dieNachfolger[k]->dieVorlaeufer[k] == a) a->dieNachfolger[k]->dieVorlaeufer[k] = nullptr;
            if (a->dieVorlaeufer[k] && a->dieVorlaeufer[k]->dieNachfolger[k] == a) a->dieVorlaeufer[k]->dieNachfolger[k] = nullptr;
            a->dieNachfolger[k] = a->dieVorlaeufer[k] = nullptr;
        }
        if (a->dasGegensegment && a->dasGegensegment->dasGegensegment == a) a->dasGegensegment->dasGegensegment = nullptr;
        a->dasGegensegment = nullptr;
    }
    for (int32_t i = 0; i < dieSegmente.Count; ++i)
        for (int32_t j = 0; j < dieAltenSegmente.Count; ++j)
            if (Segment(i)->derVorgaenger == dieAltenSegmente.Items[j]) Segment(i)->derVorgaenger = nullptr;
}
