#include "Segment.h"

#include <algorithm>
#include <cmath>

#include "FTWLLochmacher.h"
#include "Kontur.h"
#include "MassAnWand.h"
#include "Mauerliste.h"
#include "Undo.h"
#include "Urmauer.h"
#include "Wand.h"

bool ProjektWirdGeoeffnet = false;

namespace segment_intern {

// Signed projection of p - a on the direction a -> b.
float Projektion(const tV2& p, const tV2& a, const tV2& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float l = std::sqrt(dx * dx + dy * dy);
    if (l <= 0) return 0;
    return ((p.x - a.x) * dx + (p.y - a.y) * dy) / l;
}

void ClipFreigeben(tClipObjekt*& c) {
    delete c;
    c = nullptr;
}

}  // namespace segment_intern

tkvSegment::tkvSegment(tkvWand* wand, const WandPunktSatz& start, const WandPunktSatz& ende,
                       const tTexturSatz& textur, bool sichtbar, bool fassade, const float linienfarbe[3],
                       int32_t materialdaten)
    : tkvInNurEinemGeschossSelektierbares(SegmentTypeInfo, 0, wand && wand->dieMauer ? wand->dieMauer->dieGeschossVar : nullptr,
                                          nullptr, materialdaten),
      dieWand(wand),
      dieStartecke(start),
      dieEndecke(ende),
      dieTexProps(textur),
      dieTexPropsBasis(textur),
      istSichtbar(sichtbar),
      gehoertZurFassade(fassade),
      gehoertZurFassadeGemerkt(fassade),
      dieVerlaengertenEcken{start, ende} {
    for (int i = 0; i < 3; ++i) dieLinienfarbe[i] = linienfarbe[i];
    TexturSatzInitialisieren(dieRaumTexProps[0]);
    TexturSatzInitialisieren(dieRaumTexProps[1]);
    if (wand) {
        dieLambdas[0] = segment_intern::Projektion(gp(0), wand->derStartpunkt, wand->derEndpunkt);
        dieLambdas[1] = segment_intern::Projektion(gp(1), wand->derStartpunkt, wand->derEndpunkt);
    }
    lamMauerBerechnen();
    if (tkvUrmauer* m = dieMauer()) dieLinieUndFuellung = LinieUndFuellungFuerMauertyp(m->dieMProps.Typ);
}

tkvSegment::~tkvSegment() {
    // A maker still registered keeps no reference to a freed face.
    const std::vector<tFTWLLochmacherInterface*> macher = std::move(dieLochmacher);
    for (tFTWLLochmacherInterface* m : macher) m->SegmentEntfernt(this);
    MassbindungenAnObjektLoesen(this);
    for (tkvKontur*& k : meineKonturen)
        if (k) k->SegmentVergessen(this);
    segment_intern::ClipFreigeben(dieClipDaten);
    segment_intern::ClipFreigeben(dieSchnittClipDaten);
    segment_intern::ClipFreigeben(dieLochClipDaten);
    segment_intern::ClipFreigeben(theClipViewClipDates);
    for (int s = 0; s < 2; ++s) {
        if (dieNachfolger[s] && dieNachfolger[s]->dieVorlaeufer[s] == this) dieNachfolger[s]->dieVorlaeufer[s] = nullptr;
        if (dieVorlaeufer[s] && dieVorlaeufer[s]->dieNachfolger[s] == this) dieVorlaeufer[s]->dieNachfolger[s] = nullptr;
    }
    if (dasGegensegment && dasGegensegment->dasGegensegment == this) dasGegensegment->dasGegensegment = nullptr;
}

tkvUrmauer* tkvSegment::dieMauer() const { return dieWand ? dieWand->dieMauer : nullptr; }

void tkvSegment::InsertLochmacher(tFTWLLochmacherInterface* macher) {
    if (macher && std::find(dieLochmacher.begin(), dieLochmacher.end(), macher) == dieLochmacher.end())
        dieLochmacher.push_back(macher);
}

void tkvSegment::LochmacherWegMit(tFTWLLochmacherInterface* macher) {
    dieLochmacher.erase(std::remove(dieLochmacher.begin(), dieLochmacher.end(), macher), dieLochmacher.end());
}

bool tkvSegment::LinksDerMauerachse() const {
    const tkvUrmauer* m = dieMauer();
    if (!m) return false;
    const tV2 a = m->derAnfangspunkt, e = m->derEndpunkt;
    const tV2 p{(gp(0).x + gp(1).x) / 2 - a.x, (gp(0).y + gp(1).y) / 2 - a.y};
    return (e.x - a.x) * p.y - (e.y - a.y) * p.x > 0;
}

float tkvSegment::Laenge() const { return V2Abstand(gp(0), gp(1)); }

void tkvSegment::lamMauerBerechnen() {
    const tkvUrmauer* m = dieMauer();
    if (!m) return;
    dieMauerLambdas[0] = segment_intern::Projektion(gp(0), m->derAnfangspunkt, m->derEndpunkt);
    dieMauerLambdas[1] = segment_intern::Projektion(gp(1), m->derAnfangspunkt, m->derEndpunkt);
}

void tkvSegment::RichtungUmdrehen() {
    std::swap(dieStartecke, dieEndecke);
    std::swap(dieLambdas[0], dieLambdas[1]);
    std::swap(dieMauerLambdas[0], dieMauerLambdas[1]);
}

void tkvSegment::NeueKontur(tkvMauerliste* liste) {
    if (meineKonturen[0]) return;
    auto* k = new tkvKontur(dieGeschossVar, 0);
    meineKonturen[0] = k;
    k->Verfolgen(this, liste);
}

float tkvSegment::pickFlaeche() {
    const tkvUrmauer* m = dieMauer();
    return (dieLambdas[1] - dieLambdas[0]) * (m ? m->DieDicke() : 0) * 0.25f;
}

bool tkvSegment::LiegtImInneren(float x) const {
    const float a = std::min(dieMauerLambdas[0], dieMauerLambdas[1]);
    const float b = std::max(dieMauerLambdas[0], dieMauerLambdas[1]);
    return x > a && x < b;
}

bool tkvSegment::LiegtImInnerenEX(float x) const {
    const tkvUrmauer* m = dieMauer();
    if (!m || m->dieLaenge <= 0) return false;
    // A point at distance x along the axis direction lies on the axis stretch (1e-4 tolerance).
    return x >= -1e-4f && x <= m->dieLaenge + 1e-4f;
}

bool tkvSegment::kannFTWLEinfuegen(float x, float w) const {
    const float h = (ProjektWirdGeoeffnet ? 0.9f : 1.0f) * w / 2;
    return LiegtImInneren(x - h) && LiegtImInneren(x + h);
}

bool tkvSegment::kannFTWLEinfuegenEX(float x, float w) const {
    const float h = (ProjektWirdGeoeffnet ? 0.9f : 1.0f) * w / 2;
    return LiegtImInneren(x) || LiegtImInneren(x - h) || LiegtImInneren(x + h);
}

bool tkvSegment::kannFTWLTeilweiseEinfuegen(float x, float w) const {
    return LiegtImInneren(x) || LiegtImInneren(x - w / 2) || LiegtImInneren(x + w / 2);
}

bool tkvSegment::kannFTWLTeilweiseEinfuegenEX(float x, float w) const {
    return LiegtImInnerenEX(x) || LiegtImInnerenEX(x - w / 2) || LiegtImInnerenEX(x + w / 2);
}

void tkvSegment::ClippdatenLoeschen() {
    segment_intern::ClipFreigeben(dieClipDaten);
    segment_intern::ClipFreigeben(dieSchnittClipDaten);
    segment_intern::ClipFreigeben(dieLochClipDaten);
}

bool tkvSegment::AllgemeinLoeschenIntern(bool& flag) {
    flag = false;
    tkvUrmauer* mauer = dieWand ? dieWand->dieMauer : nullptr;
    if (!mauer || !mauer->dieMauerliste) return false;
    // The segment opens no step of its own, so the wall records its deletion itself; while
    // recording is locked (undo, redo, loading) the wall goes for good.
    return mauer->dieMauerliste->MauerLoeschen(mauer, !UndoAufzeichnungGesperrt(), true);
}
