#include "VirtuelleWaende.h"

#include <cmath>
#include <cstring>

#include "Kontur.h"
#include "Mauerliste.h"
#include "Polyarithmetik.h"
#include "Strecken.h"
#include "Undo.h"

VWandProps VWandStandardProps;

namespace virtuellewaende_intern {

constexpr float kMinDicke = 0.01f, kMaxDicke = 10.0f;
constexpr int32_t kMaxLinienstil = 4;
// A pass's virtual segment takes over the one of the last pass at the same place, so that it
// keeps its id and what rooms remember through it.
constexpr float kGleicheEcke = 1e-5f;
// A split-off piece of a real face is the one of the last pass when both ends lie this close.
constexpr float kGleicheStelle = 1e-4f;

void SegmenteTauschen(tkvWand* w) {
    w->dieAltenSegmente.FreeAll();
    for (int32_t i = 0; i < w->dieSegmente.Count; ++i)
        w->dieAltenSegmente.AtInsert(w->dieAltenSegmente.Count, w->dieSegmente.Items[i]);
    w->dieSegmente.DeleteAll();
    w->SegmenteNeu = true;
}

}  // namespace virtuellewaende_intern

// A stretch of the arithmetic standing for a real segment or a piece of a virtual wall.
class tVPAStrecke : public tPAStrecke {
public:
    tVPAStrecke(const tV2& a, const tV2& b, const tPASchluessel& s, tVirtuelleWaendeImpl* waende)
        : tPAStrecke(a, b, s), dieWaende(waende) {}
    tkvSegment* Segmente[2] = {nullptr, nullptr};
    tVirtuelleWaendeImpl* dieWaende = nullptr;

    // The contour runs from the previous stretch's segment through this one's to the next one's.
    void ErzeugeAnschluss(tPAStrecke* vor, tPAStrecke* nach, int32_t seiteVor, int32_t seiteSelbst,
                          int32_t seiteNach) override;
};

class tVPAStreckeSegment : public tVPAStrecke {
public:
    tVPAStreckeSegment(const tV2& a, const tV2& b, const tPASchluessel& s, tVirtuelleWaendeImpl* waende,
                       tkvSegment* segment)
        : tVPAStrecke(a, b, s, waende) {
        Segmente[1] = segment;
    }
    bool kombinierbar() override { return false; }
    tPAStrecke* TeileBei(const tV2& p) override;
    // The segment's piece from p on becomes neu, right after it in the face, with a stretch of its own.
    tPAStrecke* Abteilen(tkvWand* w, int32_t i, tkvSegment* s, tkvSegment* neu, const tV2& p,
                         const WandPunktSatz& teilung);
    bool Schrumpfen(const tV2&, const tV2&) override { return false; }
    bool BleibtSichtbar() override { return true; }
    // A real segment bounds rooms only on the side it faces.
    bool MoeglicheVerbindung(int32_t seite) override { return seite == 1; }
    void InGueltigerKontur(int32_t) override {}
    bool binRelevant() override { return true; }
};

class tVPAStreckeVWand : public tVPAStrecke {
public:
    tVPAStreckeVWand(const tV2& a, const tV2& b, const tPASchluessel& s, tVirtuelleWaendeImpl* waende,
                     tVirtuelleWandImpl* vwand)
        : tVPAStrecke(a, b, s, waende), dieVWand(vwand) {}
    tVirtuelleWandImpl* dieVWand = nullptr;
    bool kombinierbar() override { return true; }
    tPAStrecke* TeileBei(const tV2& p) override;
    bool Schrumpfen(const tV2& a, const tV2& b) override {
        NeueEnden(a, b);
        return true;
    }
    bool BleibtSichtbar() override { return true; }
    bool MoeglicheVerbindung(int32_t) override { return true; }
    void InGueltigerKontur(int32_t seite) override;
    // The second pass traces the real walls alone.
    bool binRelevant() override { return dieWaende->ZweiterDurchgang == 0; }
};

namespace virtuellewaende_intern {
template <class T, class... Args>
T* NeueStrecke(tVirtuelleWaendeImpl* waende, const tV2& linieA, const tV2& linieB, const tV2& a, const tV2& b,
               Args... args) {
    tPASchluessel s;
    if (!PASchluesselAus(linieA, linieB, s)) return nullptr;
    auto strecke = std::make_unique<T>(a, b, s, waende, args...);
    T* r = strecke.get();
    waende->dieStrecken.push_back(std::move(strecke));
    return r;
}
}  // namespace virtuellewaende_intern

void tVPAStrecke::ErzeugeAnschluss(tPAStrecke* vor, tPAStrecke* nach, int32_t seiteVor, int32_t seiteSelbst,
                                   int32_t seiteNach) {
    tkvSegment* q = static_cast<tVPAStrecke*>(vor)->Segmente[seiteVor];
    tkvSegment* p = Segmente[seiteSelbst];
    tkvSegment* r = static_cast<tVPAStrecke*>(nach)->Segmente[seiteNach];
    if (!q || !p || !r) return;
    const int32_t k = dieWaende->ZweiterDurchgang;
    q->dieNachfolger[k] = p;
    p->dieVorlaeufer[k] = q;
    p->dieNachfolger[k] = r;
    r->dieVorlaeufer[k] = p;
    if (q->binVirtuell() != p->binVirtuell()) dieWaende->ZweiterDurchgangNoetig = true;
}

tPAStrecke* tVPAStreckeSegment::TeileBei(const tV2& p) {
    tkvSegment* s = Segmente[1];
    tkvWand* w = s ? s->dieWand : nullptr;
    const int32_t i = w ? w->dieSegmente.IndexOf(static_cast<TBPObject*>(s)) : -1;
    if (i < 0) return nullptr;
    const WandPunktSatz teilung{p.x, p.y, -1, -1};
    // The piece the last pass split off here comes back with its id and settings.
    for (int32_t j = 0; j < w->dieAltenSegmente.Count; ++j) {
        auto* alt = w->dieAltenSegmente.AtAls<tkvSegment>(j);
        if (!V2GleichMitToleranz(alt->gp(0), p, virtuellewaende_intern::kGleicheStelle) ||
            !V2GleichMitToleranz(alt->gp(1), s->gp(1), virtuellewaende_intern::kGleicheStelle))
            continue;
        w->dieAltenSegmente.AtDelete(j);
        alt->dieStartecke = teilung;
        alt->dieEndecke = s->dieEndecke;
        alt->dieLambdas[0] = V2Projektion(p, w->derStartpunkt, w->derEndpunkt);
        alt->dieLambdas[1] = s->dieLambdas[1];
        alt->lamMauerBerechnen();
        return Abteilen(w, i, s, alt, p, teilung);
    }
    auto* neu = new tkvSegment(w, teilung, s->dieEndecke, s->dieTexProps, s->istSichtbar, s->gehoertZurFassade,
                               s->dieLinienfarbe, 0);
    neu->Materialindex = s->Materialindex;
    neu->derMaterialIndex = s->derMaterialIndex;
    neu->derMaterialIndex2 = s->derMaterialIndex2;
    neu->dieTexPropsBasis = s->dieTexPropsBasis;
    neu->dieRaumTexProps[0] = s->dieRaumTexProps[0];
    neu->dieRaumTexProps[1] = s->dieRaumTexProps[1];
    neu->derPersRaum = s->derPersRaum;
    neu->dieLinieUndFuellung = s->dieLinieUndFuellung;
    neu->Zustandsbits = s->Zustandsbits;
    return Abteilen(w, i, s, neu, p, teilung);
}

tPAStrecke* tVPAStreckeSegment::Abteilen(tkvWand* w, int32_t i, tkvSegment* s, tkvSegment* neu, const tV2& p,
                                         const WandPunktSatz& teilung) {
    w->dieSegmente.AtInsert(i + 1, static_cast<TBPObject*>(neu));
    s->dieEndecke = teilung;
    s->dieLambdas[1] = neu->dieLambdas[0];
    s->lamMauerBerechnen();
    const tV2 ende = B;
    NeueEnden(A, p);
    auto* r = virtuellewaende_intern::NeueStrecke<tVPAStreckeSegment>(dieWaende, w->derStartpunkt, w->derEndpunkt, p, ende, neu);
    if (r) r->Schluessel = Schluessel;
    return r;
}

tPAStrecke* tVPAStreckeVWand::TeileBei(const tV2& p) {
    auto* r = virtuellewaende_intern::NeueStrecke<tVPAStreckeVWand>(dieWaende, dieVWand->VWandAnfang, dieVWand->VWandEnde, A, p, dieVWand);
    if (!r) return nullptr;
    r->Schluessel = Schluessel;
    NeueEnden(p, B);
    return r;
}

void tVPAStreckeVWand::InGueltigerKontur(int32_t seite) {
    tkvVirtuelleMauer* m = dieVWand->dieMauer;
    // Walked from A to B (side 1) the piece lies on face 2, which runs from the start to the
    // end; walked back it lies on face 0.
    tkvWand* w = m ? m->dieWandseiten[seite == 1 ? 2 : 0] : nullptr;
    if (!w) return;
    const tV2 von = seite == 1 ? A : B, bis = seite == 1 ? B : A;
    tkvSegment* s = nullptr;
    for (int32_t i = 0; i < w->dieAltenSegmente.Count && !s; ++i) {
        auto* alt = w->dieAltenSegmente.AtAls<tkvSegment>(i);
        if (V2GleichMitToleranz(alt->gp(0), von, virtuellewaende_intern::kGleicheEcke) &&
            V2GleichMitToleranz(alt->gp(1), bis, virtuellewaende_intern::kGleicheEcke)) {
            w->dieAltenSegmente.AtDelete(i);
            s = alt;
            s->dieStartecke = {von.x, von.y, -1, -1};
            s->dieEndecke = {bis.x, bis.y, -1, -1};
            for (int k = 0; k < 2; ++k) s->dieNachfolger[k] = s->dieVorlaeufer[k] = nullptr;
        }
    }
    if (!s) s = new tkvVirtuellesSegment(w, von, bis);
    w->dieSegmente.AtInsert(w->dieSegmente.Count, static_cast<TBPObject*>(s));
    Segmente[seite] = s;
    if (Segmente[0] && Segmente[1]) {
        Segmente[0]->dasGegensegment = Segmente[1];
        Segmente[1]->dasGegensegment = Segmente[0];
    }
}

// Inserting or deleting a virtual wall: the step owns the wall while it is out of its collection.
class tUndoVWandLoeschen : public tUndoObjekt {
public:
    // A deletion step is made just before the wall leaves its collection.
    tUndoVWandLoeschen(tVirtuelleWandImpl* w, bool einfuegen)
        : tUndoObjekt(16996, einfuegen ? 17008 : 17009, nullptr),
          dieVWand(w),
          dieWaende(w->dieWaende),
          Besitzt(!einfuegen) {}
    ~tUndoVWandLoeschen() override {
        if (Besitzt && dieWaende && dieWaende->IndexOf(static_cast<TBPObject*>(dieVWand)) < 0) delete dieVWand;
    }
    bool UNDOREDOStart() override {
        if (!dieWaende) return false;
        const int32_t i = dieWaende->IndexOf(static_cast<TBPObject*>(dieVWand));
        if (i >= 0)
            dieWaende->AtDelete(i);
        else
            dieWaende->AtInsert(dieWaende->Count, static_cast<TBPObject*>(dieVWand));
        Besitzt = i >= 0;
        return true;
    }
    tVirtuelleWandImpl* dieVWand;
    tVirtuelleWaendeImpl* dieWaende;
    // Several steps refer to one wall; the one that took it out last frees it.
    bool Besitzt;
};

// A move: undo and redo swap the stored ends with the current ones.
class tUndoVWandVerschieben : public tUndoObjekt {
public:
    explicit tUndoVWandVerschieben(tVirtuelleWandImpl* w)
        : tUndoObjekt(16996, 17010, nullptr), dieVWand(w), Anfang(w->VWandAnfang), Ende(w->VWandEnde) {}
    bool UNDOREDOStart() override {
        const tV2 a = dieVWand->VWandAnfang, e = dieVWand->VWandEnde;
        dieVWand->NeueEnden(Anfang, Ende, true, false);
        Anfang = a;
        Ende = e;
        return true;
    }
    tVirtuelleWandImpl* dieVWand;
    tV2 Anfang, Ende;
};

// A settings edit: undo and redo swap the stored props and ends with the current ones.
class tUndoVWandDBLCLK : public tUndoObjekt {
public:
    explicit tUndoVWandDBLCLK(tVirtuelleWandImpl* w)
        : tUndoObjekt(16996, 17011, nullptr),
          dieVWand(w),
          Props(w->dieProps),
          Anfang(w->VWandAnfang),
          Ende(w->VWandEnde) {}
    bool UNDOREDOStart() override {
        const VWandProps p = dieVWand->dieProps;
        const tV2 a = dieVWand->VWandAnfang, e = dieVWand->VWandEnde;
        dieVWand->SetzeProps(Props);
        dieVWand->NeueEnden(Anfang, Ende, false, false);
        Props = p;
        Anfang = a;
        Ende = e;
        return true;
    }
    tVirtuelleWandImpl* dieVWand;
    VWandProps Props;
    tV2 Anfang, Ende;
};


// ---- settings record ----

void VWandPropsSchreiben(uint8_t z[VWandPropsGroesse], const VWandProps& p) {
    std::memcpy(z, &p.FensterDicke, 4);
    z[4] = p.FensterAufnehmen ? 1 : 0;
    std::memcpy(z + 5, &p.Linienstil, 4);
    std::memcpy(z + 9, p.Farbe, 12);
}

bool VWandPropsLesen(const uint8_t q[VWandPropsGroesse], VWandProps& p) {
    using namespace virtuellewaende_intern;
    VWandProps r;
    std::memcpy(&r.FensterDicke, q, 4);
    r.FensterAufnehmen = q[4] != 0;
    std::memcpy(&r.Linienstil, q + 5, 4);
    std::memcpy(r.Farbe, q + 9, 12);
    if (!(r.FensterDicke >= kMinDicke && r.FensterDicke <= kMaxDicke)) return false;
    if (r.Linienstil < 0 || r.Linienstil > kMaxLinienstil) return false;
    for (float f : r.Farbe)
        if (!(f >= 0 && f <= 1)) return false;
    p = r;
    return true;
}

// ---- segment, face, body ----

tkvVirtuellesSegment::tkvVirtuellesSegment(tkvWand* wand, const tV2& a, const tV2& b)
    : tkvSegment(wand, {a.x, a.y, -1, -1}, {b.x, b.y, -1, -1}, TexturSatzVon(Mauertyp(0)), true, true,
                 Mauertyp(0).Linienfarbe, 0) {
    dieLinieUndFuellung = LinieUndFuellungFuerMauertyp(0);
}

namespace virtuellewaende_intern {
tMauerProps KoerperProps(float dicke) {
    tMauerProps p = Mauertyp(1);
    p.Dicke = dicke;
    return p;
}
}  // namespace virtuellewaende_intern

tkvVirtuelleMauer::tkvVirtuelleMauer(const tV2& start, tVirtuelleWandImpl* vwand, tkvEinGeschoss* geschoss,
                                     float dicke, const tV2& ende, tkvMauerliste* liste)
    : tkvUrmauer(start, ende, virtuellewaende_intern::KoerperProps(dicke), geschoss, 0, liste), dieVWand(vwand) {
    WaendeEinziehen();
}

void tkvVirtuelleMauer::WaendeEinziehen() {
    for (int i = 0; i < 4; ++i) {
        delete dieWandseiten[i];
        dieWandseiten[i] = nullptr;
    }
    // The end faces stay without segments: a virtual wall has no ends to see.
    dieWandseiten[0] = new tkvWand(this, 0, derEndpunkt, derAnfangspunkt);
    dieWandseiten[1] = new tkvWand(this, 1, derEndpunkt, derEndpunkt);
    dieWandseiten[2] = new tkvWand(this, 2, derAnfangspunkt, derEndpunkt);
    dieWandseiten[3] = new tkvWand(this, 3, derAnfangspunkt, derAnfangspunkt);
    for (int i : {0, 2}) {
        tkvWand* w = dieWandseiten[i];
        w->dieSegmente.AtInsert(0, static_cast<TBPObject*>(new tkvVirtuellesSegment(w, w->derStartpunkt, w->derEndpunkt)));
    }
}

void tkvVirtuelleMauer::WaendeVerschieben() {
    if (dieWandseiten[0]) dieWandseiten[0]->Verschieben(derEndpunkt, derAnfangspunkt);
    if (dieWandseiten[1]) dieWandseiten[1]->Verschieben(derEndpunkt, derEndpunkt);
    if (dieWandseiten[2]) dieWandseiten[2]->Verschieben(derAnfangspunkt, derEndpunkt);
    if (dieWandseiten[3]) dieWandseiten[3]->Verschieben(derAnfangspunkt, derAnfangspunkt);
}

// ---- virtual wall ----

tVirtuelleWandImpl::tVirtuelleWandImpl(tVirtuelleWaendeImpl* waende, bool mitUndo, bool neuVerschneiden,
                                       const VWandProps& props, const tV2& ende, const tV2& start,
                                       tkvVirtuelleMauer* mauer)
    : tkvInNurEinemGeschossSelektierbares(VirtuelleWandTypeInfo, 0, waende ? waende->dasGEschoss : nullptr, nullptr,
                                          0),
      dieProps(props),
      VWandAnfang(start),
      VWandEnde(ende),
      dieWaende(waende),
      dieMauer(mauer) {
    if (!dieMauer)
        dieMauer = new tkvVirtuelleMauer(start, this, dieGeschossVar, props.FensterDicke, ende,
                                         waende ? waende->dieMauerliste : nullptr);
    dieMauer->dieVWand = this;
    if (mitUndo) UndoschrittBeginnen(0);
    if (waende) waende->AtInsert(waende->Count, static_cast<TBPObject*>(this));
    const bool ok = !neuVerschneiden || !waende || waende->NeuVerschneiden(mitUndo);
    if (mitUndo) UndoschrittBeenden(ok);
}

tVirtuelleWandImpl::~tVirtuelleWandImpl() {
    if (dieMauer) dieMauer->SegmenteAusKonturenEntfernen();
    delete dieMauer;
}

void tVirtuelleWandImpl::SetzeProps(const VWandProps& p) {
    if (p.FensterDicke != dieProps.FensterDicke && dieMauer) dieMauer->dieMProps.Dicke = p.FensterDicke;
    dieProps = p;
    EventAusloesen(32, false);
}

bool tVirtuelleWandImpl::NeueEnden(const tV2& anfang, const tV2& ende, bool neuVerschneiden, bool mitUndo) {
    VWandAnfang = anfang;
    VWandEnde = ende;
    if (dieMauer) dieMauer->NeueEndenSetzen(anfang, ende);
    if (neuVerschneiden && dieWaende) dieWaende->NeuVerschneiden(mitUndo);
    return true;
}

bool tVirtuelleWandImpl::NeueEndenMitUndo(const tV2& anfang, const tV2& ende) {
    UndoschrittBeginnen(2);
    const bool ok = NeueEnden(anfang, ende, true, true);
    UndoschrittBeenden(ok);
    return ok;
}

bool tVirtuelleWandImpl::AllgemeinLoeschenIntern(bool& flag) {
    flag = true;
    if (!dieWaende) return false;
    const int32_t i = dieWaende->IndexOf(static_cast<TBPObject*>(this));
    if (i >= 0) dieWaende->AtDelete(i);
    dieWaende->NeuVerschneiden(true);
    // Without an undo step nobody would keep the wall.
    if (!UndoMoeglich()) delete this;
    return true;
}

tUndoObjekt* tVirtuelleWandImpl::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
    case 0: return new tUndoVWandLoeschen(this, true);
    case 1: return new tUndoVWandLoeschen(this, false);
    case 2: return new tUndoVWandVerschieben(this);
    case 3: return new tUndoVWandDBLCLK(this);
    default: return nullptr;
    }
}

// ---- collection ----

tVirtuelleWaendeImpl::tVirtuelleWaendeImpl(tkvMauerliste* liste)
    : TCollection(true, 20, 4), dasGEschoss(liste ? liste->dasGeschoss : nullptr), dieMauerliste(liste) {}

tVirtuelleWaendeImpl::~tVirtuelleWaendeImpl() {
    delete diePolyArithmetik;
    dieStrecken.clear();
    FreeAll();
}

tVirtuelleWandImpl* tVirtuelleWaendeImpl::VirtuelleWandErzeugen(const tV2& start, const tV2& ende, bool mitUndo,
                                                               const VWandProps& props) {
    try {
        return new tVirtuelleWandImpl(this, mitUndo, true, props, ende, start);
    } catch (...) {
        return nullptr;
    }
}

bool tVirtuelleWaendeImpl::NeuVerschneiden(bool mitUndo) {
    if (!dieMauerliste) return false;
    return mitUndo ? dieMauerliste->AddAllWallsMitUNDO(true, true) : dieMauerliste->AddAllWalls(true, true);
}

void tVirtuelleWaendeImpl::VerschneidenBeginnen() {
    using namespace virtuellewaende_intern;
    delete diePolyArithmetik;
    diePolyArithmetik = nullptr;
    dieStrecken.clear();
    if (Count == 0) return;
    diePolyArithmetik = tPolyArithmetikImpl::Create();
    if (!diePolyArithmetik) return;
    for (int32_t i = 0; i < Count; ++i)
        if (tkvVirtuelleMauer* m = VW(i)->dieMauer)
            for (int f : {0, 2}) SegmenteTauschen(m->dieWandseiten[f]);
    for (int32_t i = 0; i < Count; ++i) {
        tVirtuelleWandImpl* w = VW(i);
        try {
            auto* s = NeueStrecke<tVPAStreckeVWand>(this, w->VWandAnfang, w->VWandEnde, w->VWandAnfang, w->VWandEnde, w);
            if (s) diePolyArithmetik->StreckeEinfuegen(s);
        } catch (...) {
        }
    }
}

bool tVirtuelleWaendeImpl::MitWandSchneiden(tkvWand* wand) {
    using namespace virtuellewaende_intern;
    if (!diePolyArithmetik || !wand) return false;
    for (int32_t i = 0; i < wand->dieSegmente.Count; ++i) {
        tkvSegment* s = wand->Segment(i);
        try {
            auto* st = NeueStrecke<tVPAStreckeSegment>(this, wand->derStartpunkt, wand->derEndpunkt, s->gp(0), s->gp(1), s);
            if (st) diePolyArithmetik->StreckeEinfuegen(st);
        } catch (...) {
        }
    }
    return false;
}

void tVirtuelleWaendeImpl::VerschneidenBeenden() {
    if (!diePolyArithmetik) return;
    diePolyArithmetik->SchnitteBerechnen();
    diePolyArithmetik->UnsichtbaresEntfernen();
    diePolyArithmetik->PunkteSammeln();
    ZweiterDurchgangNoetig = false;
    ZweiterDurchgang = 0;
    diePolyArithmetik->KonturenBestimmen(false);
    if (ZweiterDurchgangNoetig) {
        ZweiterDurchgang = 1;
        diePolyArithmetik->KonturenBestimmen(true);
    }
    ZweiterDurchgang = 0;
    delete diePolyArithmetik;
    diePolyArithmetik = nullptr;
    dieStrecken.clear();
    for (int32_t i = 0; i < Count; ++i)
        if (tkvVirtuelleMauer* m = VW(i)->dieMauer)
            for (int f : {0, 2}) {
                // Virtual faces match nothing: what the pass did not take over goes.
                m->dieWandseiten[f]->dieAltenSegmente.FreeAll();
                m->dieWandseiten[f]->SegmenteNeu = false;
            }
}

void tVirtuelleWaendeImpl::KonturenFuerRaeumeSuchen() {
    for (int32_t i = 0; i < Count; ++i)
        if (tkvVirtuelleMauer* m = VW(i)->dieMauer)
            for (int f : {0, 2})
                for (int32_t j = 0; j < m->dieWandseiten[f]->dieSegmente.Count; ++j)
                    m->dieWandseiten[f]->Segment(j)->NeueKontur(dieMauerliste);
}
