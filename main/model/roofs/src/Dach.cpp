// Roofs: the roof library's binding, the element with its 3D roof, memory image and undo, the
// collection and the registration.
#include "Dach.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "Chunks.h"
#include "Bildarten.h"
#include "Elementblock.h"
#include "Fangkandidaten.h"
#include "Koerper3D.h"
#include "Modellhilfen.h"
#include "OvVisu.h"
#include "Planzeichnen.h"
#include "Speicherabbild.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"
#include "Windowshilfen.h"
#include "kvgenobj.h"
#include "kvobj.h"

namespace dach_intern {

tDachBibliothek gTestTabelle;
bool gTestTabelleGesetzt = false;

template <class F>
void Binden(HMODULE m, const char* name, F& ziel) {
    ziel = Einsprung<F>(m, name);
}

const tDachBibliothek* Programmordner() {
    static tDachBibliothek b;
    static bool versucht = false, vollstaendig = false;
    if (!versucht) {
        versucht = true;
        HMODULE m = ProgrammordnerBibliothek("OvDach.DLL");
        Binden(m, "Zozo32CreateHandle", b.CreateHandle);
        Binden(m, "Zozo32CopyHandle", b.CopyHandle);
        Binden(m, "Zozo32FreeHandle", b.FreeHandle);
        Binden(m, "Zozo32MakeHandle", b.MakeHandle);
        Binden(m, "Zozo32FromHandle", b.FromHandle);
        Binden(m, "Zozo32SetBaseHight", b.SetBaseHight);
        Binden(m, "Zozo32SetFormTyp", b.SetFormTyp);
        Binden(m, "Zozo32KonturpunktVerschieben", b.KonturpunktVerschieben);
        Binden(m, "Zozo32TransformHandle", b.TransformHandle);
        Binden(m, "DachMitOeffnungenErzeugenEx", b.MitOeffnungenErzeugenEx);
        vollstaendig = b.CreateHandle && b.CopyHandle && b.FreeHandle && b.MakeHandle && b.FromHandle &&
                       b.SetBaseHight && b.SetFormTyp && b.KonturpunktVerschieben && b.TransformHandle && b.MitOeffnungenErzeugenEx;
    }
    return vollstaendig ? &b : nullptr;
}

// The radius within which the library finds the corner it is told to move (metres).
constexpr float kDachEckenradius = 0.01f;

// Counts every roof made in this run; each roof takes the next number for its 3D roof.
int32_t gDachzaehler = 0;

// The header fields of the texture lists: a roof keeps the stored lists as read and writes them
// back unchanged (its textures are not edited here).
constexpr size_t kTexturfelder[] = {12, 16, 28, 32, 36, 40, 89, 93};

void HandleFreigeben(void*& h) {
    const tDachBibliothek* b = DachBibliothek();
    if (h && b) b->FreeHandle(&h);
    h = nullptr;
}

// The walls of the building clipped at its roofs (also when none is left).
void GebaeudeClippen(tkvEinGeschoss* g) {
    if (g && g->dasGebaeude) g->dasGebaeude->AnDaechernClippen(true, false);
    if (g) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
}

std::vector<float> Punkte(const tSimples2DPolygon& p) {
    std::vector<float> r;
    r.reserve(static_cast<size_t>(p.Anzahl) * 2);
    for (int32_t i = 0; i < p.Anzahl; ++i) {
        tV2 q;
        const_cast<tSimples2DPolygon&>(p).Punkt(i, q);
        r.push_back(q.x);
        r.push_back(q.y);
    }
    return r;
}

void Malen(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag) {
    tWeltAbbildung a = auftrag.Abbildung;
    const int32_t modus = PlanMalModus(auftrag, geschoss);
    for (tkvDach* d : AlleDaecher().ImGeschoss(geschoss)) d->MaleInDC(&dc, &a, modus);
}

void Picken(tkvEinGeschoss* geschoss, const tElementBesucher& besucher) {
    for (tkvDach* d : AlleDaecher().ImGeschoss(geschoss)) besucher(d);
}

// Corners and edges of the outlines for the snap search (the element skips itself while disabled).
void Fangen(tkvEinGeschoss* geschoss, const tV2& p, bool strecke) {
    for (tkvDach* e : AlleDaecher().ImGeschoss(geschoss)) {
        if (strecke) e->PunktaufStreckefang(p);
        else e->PunktaufPunktfang(p);
    }
}

void Koerper(tkvEinGeschoss* geschoss, std::vector<kviobjtyp*>& l) {
    for (tkvDach* d : AlleDaecher().ImGeschoss(geschoss))
        if (kviobjtyp* i = d->Instanz3D()) l.push_back(i);
}

void Quelle(tovpGebaeude* g, std::vector<tBewahrtesElement*>& l) {
    for (tkvDach* d : AlleDaecher().ImGebaeude(g)) l.push_back(d->Eintrag());
}

bool Schreiben(tovpGebaeude* g, std::vector<uint8_t>& b) { return AlleDaecher().BlockSchreiben(g, b); }
bool Lesen(tovpGebaeude* g, const std::vector<uint8_t>& b, std::string& f) { return AlleDaecher().BlockLesen(g, b, f); }
void Freigeben() { AlleDaecher().FreeAll(); }

}  // namespace dach_intern

namespace di = dach_intern;

const tDachBibliothek* DachBibliothek() {
    return di::gTestTabelleGesetzt ? &di::gTestTabelle : di::Programmordner();
}

void DachBibliothekSetzen(const tDachBibliothek* tabelle) {
    di::gTestTabelleGesetzt = tabelle != nullptr;
    if (tabelle) di::gTestTabelle = *tabelle;
}

int32_t& DaecherStandardTyp() {
    static int32_t typ = 0;
    return typ;
}

tLiniendaten& DaecherStandardLinie() {
    static tLiniendaten l;
    return l;
}

// ---- element ---------------------------------------------------------------------------------------------

tkvDach::tkvDach(tkvEinGeschoss* geschoss, tSimples2DPolygon* umriss, void* handle, bool baueJetzt,
                 const tLiniendaten& linie, int32_t dachtyp, tAlleDaecher* sammlung)
    : tkvINEGSmitPolygon(umriss, DachTypeInfo, 0, geschoss, nullptr, 0),
      dieDachNummer(di::gDachzaehler++),
      dieLinienart(linie),
      derDachtyp(dachtyp),
      meineSammlung(sammlung) {
    derEintrag.Art = kArtDaecher;
    derEintrag.Handle = handle;
    if (baueJetzt) DasDachErzeugen();
}

tkvDach::~tkvDach() {
    DreiDFreigeben();
    // The entry would free the handle through the building's own binding: the roof frees it.
    void* h = derEintrag.Handle;
    derEintrag.Handle = nullptr;
    di::HandleFreigeben(h);
}

tBewahrtesElement* tkvDach::Eintrag() {
    tkvEinGeschoss* g = dasGeschoss();
    derEintrag.GeschossID = g ? g->dieGeschossID : 0;
    derEintrag.EID = EID.id;
    derEintrag.Listenindex = -1;
    if (meineSammlung && g) {
        const std::vector<tkvDach*> l = meineSammlung->ImGeschoss(g);
        const auto it = std::find(l.begin(), l.end(), this);
        if (it != l.end()) derEintrag.Listenindex = static_cast<int32_t>(it - l.begin());
    }
    return &derEintrag;
}

float tkvDach::Basishoehe() {
    tkvEinGeschoss* g = dasGeschoss();
    return g ? g->dasNiveau(1) : 0.0f;
}

void tkvDach::DreiDFreigeben() {
    if (dieInstanz) kvDelIObj(&dieInstanz, nullptr);
    if (dasDach) kvDelObj(&dasDach);
    dieInstanz = nullptr;
    dasDach = nullptr;
}

bool tkvDach::DasDachErzeugen() {
    if (dasDach) return true;
    const tDachBibliothek* b = DachBibliothek();
    if (dieErzeugungGescheitert || !b || !Handle()) return false;
    try {
        b->SetBaseHight(Basishoehe(), Handle());
        kv_slap_info_typ info{};
        int32_t flags = 0;
        kvobjtyp* o = nullptr;
        if (b->MitOeffnungenErzeugenEx(Handle(), &o, &info, 0, nullptr, 0, nullptr, 0, 0, &flags, nullptr) == 1 && o) {
            dasDach = o;
            dieDachflags = flags;
            NeuePosition();
        }
    } catch (...) {
        DreiDFreigeben();
    }
    dieErzeugungGescheitert = dasDach == nullptr;
    return dasDach != nullptr;
}

kvobjtyp* tkvDach::Das3DDach() {
    DasDachErzeugen();
    return dasDach;
}

void tkvDach::MitLoechernNeuErzeugen() {
    DreiDFreigeben();
    dieErzeugungGescheitert = false;
    DasDachErzeugen();
}

void tkvDach::NeuePosition() {
    if (dieInstanz) kvDelIObj(&dieInstanz, nullptr);
    dieInstanz = nullptr;
    if (const tDachBibliothek* b = DachBibliothek(); b && Handle()) b->SetBaseHight(Basishoehe(), Handle());
    EckenAnpassen();
}

kviobjtyp* tkvDach::Instanz3D() {
    if (tmpDeaktiviert || !DasDachErzeugen()) return nullptr;
    if (dieInstanz) return dieInstanz;
    // The library builds the roof from height 0: the instance stands it on the storey's floor top.
    const kvmat44 m = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, Basishoehe(), 1}};
    if (!kvMakeGeneralIObj(dasDach, 0, nullptr, 0, m, &dieInstanz)) dieInstanz = nullptr;
    return dieInstanz;
}

bool tkvDach::SetzeNeuesDachH(void*& neu) {
    const tDachBibliothek* b = DachBibliothek();
    if (!neu || !b) return false;
    kv_slap_info_typ info{};
    int32_t flags = 0;
    kvobjtyp* o = nullptr;
    b->SetBaseHight(Basishoehe(), neu);
    if (b->MitOeffnungenErzeugenEx(neu, &o, &info, 0, nullptr, 0, nullptr, 0, 0, &flags, nullptr) != 1 || !o) {
        if (o) kvDelObj(&o);
        di::HandleFreigeben(neu);
        return false;
    }
    DreiDFreigeben();
    dasDach = o;
    dieDachflags = flags;
    dieErzeugungGescheitert = false;
    void* alt = derEintrag.Handle;
    derEintrag.Handle = neu;
    di::HandleFreigeben(alt);
    NeuePosition();
    return true;
}

bool tkvDach::GetMinMax(tV3& minimum, tV3& maximum) {
    if (!DasDachErzeugen()) return false;
    const float h = Basishoehe();
    minimum = {dasDach->bmin.x, dasDach->bmin.y, dasDach->bmin.z + h};
    maximum = {dasDach->bmax.x, dasDach->bmax.y, dasDach->bmax.z + h};
    return true;
}

bool tkvDach::AllgemeinLoeschenIntern(bool& flag) {
    flag = true;
    DreiDFreigeben();
    if (meineSammlung) {
        const int32_t i = meineSammlung->IndexOf(static_cast<TBPObject*>(this));
        if (i >= 0) meineSammlung->AtDelete(i);
    }
    di::GebaeudeClippen(dasGeschoss());
    // Without an undo step that keeps it nobody holds the roof any more.
    if (!UndoMoeglich() && !UndoRedoLaeuft()) delete this;
    return true;
}

tUndoObjekt* tkvDach::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        // Insertion (kind 0) and deletion (kind 1): the roof lives in the step while it is out.
        case 0: return new tUndoGeschosselementLoeschen<tkvDach>(this, true, DachUndoResID);
        case 1: return new tUndoGeschosselementLoeschen<tkvDach>(this, false, DachUndoResID);
        default: return nullptr;
    }
}

bool tkvDach::inEigenesGeschossEinfuegen(bool clippen, bool mitUndo) {
    if (!meineSammlung) return false;
    if (mitUndo) meineSammlung->InsertMitUNDO(this);
    else meineSammlung->Insert(this);
    const bool drin = meineSammlung->IndexOf(static_cast<TBPObject*>(this)) >= 0;
    if (drin && clippen) di::GebaeudeClippen(dasGeschoss());
    return drin;
}

void tkvDach::neuesPolygon(tSimples2DPolygon* p) {
    if (!p) return;
    tkvINEGSmitPolygon::neuesPolygon(p);
    MitLoechernNeuErzeugen();
}

void tkvDach::VerschiebeHorizontal(const tV2& d) {
    tTransformMitDet t;
    t.Matrix = MatrixEinheit;
    t.Matrix.m[3][0] = d.x;
    t.Matrix.m[3][1] = d.y;
    t.Determinante = 1;
    TransformiereLinear(t);
}

void tkvDach::TransformiereLinear(const tTransformMitDet& t) {
    const tDachBibliothek* b = DachBibliothek();
    const auto& m = t.Matrix.m;
    const bool einige = !Markierte.empty() && static_cast<int32_t>(Markierte.size()) < dasPolygon->Anzahl;
    if (b && Handle()) {
        if (einige) {
            for (int32_t i : Markierte) {
                tV2 p;
                if (i < 0 || i >= dasPolygon->Anzahl) continue;
                dasPolygon->Punkt(i, p);
                b->KonturpunktVerschieben(p.x, p.y, p.x + m[3][0], p.y + m[3][1], di::kDachEckenradius, Handle());
            }
        } else {
            b->TransformHandle(Handle(), 0, nullptr, m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]);
        }
    }
    // The outline follows (the base moves the selected corners or transforms it whole).
    tkvINEGSmitPolygon::TransformiereLinear(t);
    MitLoechernNeuErzeugen();
}

void tkvDach::NeuerEckpunkt(int32_t i, const tV2& q) {
    const tDachBibliothek* b = DachBibliothek();
    if (i < 0 || i >= dasPolygon->Anzahl || !b || !Handle()) return;
    tV2 p;
    dasPolygon->Punkt(i, p);
    if (b->KonturpunktVerschieben(p.x, p.y, q.x, q.y, di::kDachEckenradius, Handle()) != 1) return;
    tkvINEGSmitPolygon::NeuerEckpunkt(i, q);
    if (tkvEinGeschoss* g = dasGeschoss()) GeschossOderGebaeudeGeaendert(nullptr, g->dasGebaeude, 1);
}

void tkvDach::UmrissGeaendert() {
    // The roof's own outline moved: the walls are clipped at the roofs as they are now.
    di::GebaeudeClippen(dasGeschoss());
}

// ---- memory image -----------------------------------------------------------------------------------------

int32_t tkvDach::DatensatzGroesse() {
    const tDachBibliothek* b = DachBibliothek();
    int32_t n = 0;
    if (b && Handle()) b->FromHandle(Handle(), nullptr, &n);
    return n;
}

int32_t tkvDach::nBytesZumSpeichern() {
    return kDachKopf + static_cast<int32_t>(dieTexturbytes.size()) + 8 * dasPolygon->Anzahl + DatensatzGroesse() +
           nByteFuerPositionsbezeichnung();
}

bool tkvDach::inSpeicherSchreiben(tSpeicherCursor& c) {
    FortschrittWeiter(10);
    const int32_t satz = DatensatzGroesse();
    const tDachBibliothek* b = DachBibliothek();
    if (satz <= 0 || !b) return false;
    std::vector<uint8_t> datensatz(static_cast<size_t>(satz));
    int32_t n = satz;
    if (b->FromHandle(Handle(), datensatz.data(), &n) != 1 || n != satz) return false;
    uint8_t k[kDachKopf] = {};
    std::memcpy(k, dieTexturkopf, sizeof dieTexturkopf);
    FeldLSetzen(k, 0, kDachKopf);
    FeldLSetzen(k, 4, 0);
    FeldLSetzen(k, 8, dasGeschoss() ? dasGeschoss()->dieGeschossID : 0);
    FeldLSetzen(k, 20, dasPolygon->Anzahl);
    FeldLSetzen(k, 24, satz);
    FeldLSetzen(k, 44, Eintrag()->Listenindex);
    FeldLSetzen(k, 48, 0);
    FeldLSetzen(k, 52, EID.id);
    FeldLSetzen(k, 56, 0);
    FeldLSetzen(k, 60, nByteFuerPositionsbezeichnung());
    LiniendatenSchreiben(dieLinienart, k + 64);
    FeldLSetzen(k, 84, derBauteiltyp);
    k[88] = BauteiltypAngewandt ? 1 : 0;
    FeldLSetzen(k, 97, derDachtyp);
    FeldLSetzen(k, 101, dieHLTextAnzahl);
    bool ok = InSpeicherKopieren(c, k, kDachKopf) &&
              InSpeicherKopieren(c, dieTexturbytes.data(), static_cast<int32_t>(dieTexturbytes.size()));
    for (int32_t i = 0; ok && i < dasPolygon->Anzahl; ++i) {
        tV2 p;
        dasPolygon->Punkt(i, p);
        ok = SchreibeS(c, p.x) && SchreibeS(c, p.y);
    }
    return ok && InSpeicherKopieren(c, datensatz.data(), satz) && PositionsbezeichnungInSpeicher(c);
}

tkvDach* tkvDach::AusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, tkvEinGeschoss* geschoss,
                              tAlleDaecher* sammlung, std::string& fehler) {
    FortschrittWeiter(10);
    uint8_t k[kDachKopfAlt] = {};
    FeldLSetzen(k, 44, -1);
    LiniendatenSchreiben(DaecherStandardLinie(), k + 64);
    const int32_t kopf = c.Rest() >= 4 ? FeldL(c.Hier(), 0) : 0;
    // The older form carries the height-line text header behind the 105 bytes of the current one.
    if (!BlockAusSpeicherKopieren(k, c, 28, kopf == kDachKopfAlt ? kDachKopfAlt : kDachKopf)) {
        fehler = "Dach: Kopf zu kurz";
        return nullptr;
    }
    if (FeldL(k, 4) > 1) {
        fehler = "Dach: Version zu gro\xDF";
        return nullptr;
    }
    if (!geschoss) geschoss = gebaeude ? gebaeude->GeschossMitID(FeldL(k, 8)) : nullptr;
    if (!geschoss) {
        fehler = "Dach: Geschoss " + std::to_string(FeldL(k, 8)) + " unbekannt";
        return nullptr;
    }
    tLiniendaten linie = LiniendatenLesen(k + 64);
    if (linie.Linientyp > 100) linie = DaecherStandardLinie();
    const int32_t texturen = FeldL(k, 16), punkte = FeldL(k, 20), satz = FeldL(k, 24), text = FeldL(k, 60);
    if (texturen < 0 || static_cast<size_t>(texturen) > c.Rest()) {
        fehler = "Dach: Texturlisten";
        return nullptr;
    }
    std::vector<uint8_t> texturbytes(c.Hier(), c.Hier() + texturen);
    c.Pos += static_cast<size_t>(texturen);
    if (punkte < 3 || static_cast<size_t>(punkte) > c.Rest() / 8) {
        fehler = "Dach: Umriss";
        return nullptr;
    }
    std::vector<tV2> ecken(static_cast<size_t>(punkte));
    std::vector<float> roh;
    for (tV2& p : ecken) {
        LeseS(c, p.x);
        LeseS(c, p.y);
        roh.push_back(p.x);
        roh.push_back(p.y);
    }
    if (satz < 0 || static_cast<size_t>(satz) > c.Rest()) {
        fehler = "Dach: Datensatz";
        return nullptr;
    }
    const tDachBibliothek* b = DachBibliothek();
    void* h = nullptr;
    if (b && (b->MakeHandle(&h, c.Hier(), satz) != 1 || !h)) {
        h = nullptr;
        if (b->CreateHandle(punkte, roh.data(), &h) != 1) h = nullptr;
    }
    c.Pos += static_cast<size_t>(satz);
    if (!h) {
        fehler = "Dach: kein Dach aus dem Datensatz";
        return nullptr;
    }
    tSimples2DPolygon* umriss = tSimples2DPolygon::CreateAusPunkten(ecken.data(), punkte - 1, 0, 0);
    if (!umriss) {
        di::HandleFreigeben(h);
        fehler = "Dach: Umriss";
        return nullptr;
    }
    umriss->GrenzenAktualisieren();
    tkvDach* d = nullptr;
    try {
        d = new tkvDach(geschoss, umriss, h, false, linie, FeldL(k, 97), sammlung);
    } catch (...) {
        di::HandleFreigeben(h);
        fehler = "Dach: nicht herstellbar";
        return nullptr;
    }
    d->derBauteiltyp = FeldL(k, 84);
    d->BauteiltypAngewandt = k[88] != 0;
    d->dieHLTextAnzahl = FeldL(k, 101);
    d->derGespeicherteIndex = FeldL(k, 44);
    d->dieGespeicherteAdresse = FeldL(k, 48);
    for (size_t f : di::kTexturfelder) FeldLSetzen(d->dieTexturkopf, f, FeldL(k, f));
    d->dieTexturbytes = std::move(texturbytes);
    if (!d->PositionsbezeichnungAusSpeicher(c, text)) {
        delete d;
        fehler = "Dach: Positionsbezeichnung";
        return nullptr;
    }
    if (kopf == kDachKopfAlt) {
        // The older form's height-line texts follow: one flag per corner and 36 bytes per text.
        const int32_t texte = std::max(FeldL(k, 101), 0);
        const size_t rest = 4u * static_cast<size_t>(punkte) + 36u * static_cast<size_t>(texte);
        if (rest > c.Rest()) {
            delete d;
            fehler = "Dach: H\xF6henlinientexte";
            return nullptr;
        }
        c.Pos += rest;
    }
    d->EIDUebernehmen(FeldL(k, 52));
    return d;
}

// ---- collection ------------------------------------------------------------------------------------------

tkvDach* tAlleDaecher::Dach(int32_t i) const { return dynamic_cast<tkvDach*>(static_cast<TBPObject*>(At(i))); }

std::vector<tkvDach*> tAlleDaecher::ImGeschoss(tkvEinGeschoss* geschoss) const {
    std::vector<tkvDach*> l;
    for (int32_t i = 0; i < Count; ++i)
        if (tkvDach* d = Dach(i); d && d->dasGeschoss() == geschoss) l.push_back(d);
    return l;
}

std::vector<tkvDach*> tAlleDaecher::ImGebaeude(tovpGebaeude* gebaeude) const {
    std::vector<tkvDach*> l;
    for (int32_t i = 0; i < Count; ++i)
        if (tkvDach* d = Dach(i); d && d->dasGeschoss() && d->dasGeschoss()->dasGebaeude == gebaeude) l.push_back(d);
    return l;
}

tkvDach* tAlleDaecher::NeuesDach(tkvEinGeschoss* geschoss, tSimples2DPolygon* umriss) {
    const tDachBibliothek* b = DachBibliothek();
    if (!geschoss || !umriss || !b || umriss->Anzahl < 3) {
        delete umriss;
        return nullptr;
    }
    const std::vector<float> punkte = di::Punkte(*umriss);
    void* h = nullptr;
    if (b->CreateHandle(umriss->Anzahl, punkte.data(), &h) != 1 || !h) {
        delete umriss;
        return nullptr;
    }
    // A type the outline does not suit leaves the free form.
    if (DaecherStandardTyp() > 0) b->SetFormTyp(DaecherStandardTyp() - 1, h);
    tkvDach* d = nullptr;
    try {
        d = new tkvDach(geschoss, umriss, h, true, DaecherStandardLinie(), DaecherStandardTyp(), this);
    } catch (...) {
        di::HandleFreigeben(h);
        delete umriss;
        return nullptr;
    }
    if (!d->Das3DDach()) {
        delete d;
        return nullptr;
    }
    return NeuesElementAufnehmen(d, true) ? d : nullptr;
}

bool tAlleDaecher::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    return ElementblockSchreiben(*this, gebaeude, block);
}

bool tAlleDaecher::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    const bool ok = ElementblockLesen(
        block, "D\xE4" "cher",
        [&](tSpeicherCursor& c, std::string& grund) -> tkvSelektierbares* {
            return tkvDach::AusSpeicher(c, gebaeude, nullptr, this, grund);
        },
        [this](tkvSelektierbares* e) { Insert(e); }, fehler);
    // Loaded roofs build their 3D roofs once the building is complete, then cut its walls.
    for (tkvDach* d : ImGebaeude(gebaeude)) d->MitLoechernNeuErzeugen();
    if (gebaeude && !ImGebaeude(gebaeude).empty()) gebaeude->AnDaechernClippen(true, false);
    return ok;
}

tAlleDaecher& AlleDaecher() {
    static tAlleDaecher daecher;
    return daecher;
}

void DaecherAnmelden() {
    PlanSchichtAnmelden(&di::Malen);
    PlanPickSchichtAnmelden(&di::Picken);
    FangSchichtAnmelden(&di::Fangen);
    Schicht3DAnmelden(&di::Koerper);
    DachquelleSetzen(&di::Quelle);
    ElementbildArtAnmelden(kArtDaecher, {&di::Schreiben, &di::Lesen});
    // The roofs refer to storeys: they go with the project that is closed. The key is no chunk
    // id (those are multiples of 16 above a kind), so nothing is stored under it.
    tProjektbildArt leeren;
    leeren.Leeren = &di::Freigeben;
    ProjektbildArtAnmelden(kArtDaecher + 1, leeren);
}
