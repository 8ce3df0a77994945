#include "Mauerliste.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "GanzeWelt.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "MauerUndo.h"
#include "Meldungen.h"
#include "Programmzustand.h"
#include "Meldungsprotokoll.h"
#include "Planbereich.h"
#include "Segment.h"
#include "UndoGenerisch.h"
#include "Urmauer.h"
#include "VirtuelleWaende.h"
#include "Wandzeichenmittel.h"

namespace mauerliste_intern {

std::unordered_map<const tkvEinGeschoss*, tkvMauerliste*>& Listen() {
    static std::unordered_map<const tkvEinGeschoss*, tkvMauerliste*> listen;
    return listen;
}

// The storey's id number: room numbers are derived from it.
int32_t GeschossIDVon(const tkvEinGeschoss* g) { return g ? g->dieGeschossID : 0; }

// The storey's contents as a wall list: empty, or read from the storey's image (nil when the
// image is refused).
tGeschossInhalt* MauerlisteFuerGeschoss(tkvEinGeschoss* g, tSpeicherCursor* bild) {
    auto* l = new tkvMauerliste(g);
    std::string fehler;
    if (bild && !l->OrvanAusSpeicherLaden(*bild, fehler)) {
        bild->Fehler = fehler;
        delete l;
        return nullptr;
    }
    return l;
}

constexpr int32_t kRaumnummerBasis = 8192;
constexpr int32_t kRaumnummerJeGeschoss = 4096;

// One visible stretch of the raw result, for the trial run's closed-loop check.
struct tStrecke {
    WandPunktSatz Start, Ende;
    int32_t Satz;
};

std::vector<std::vector<tStrecke>> StreckenDesErgebnisses(const tVerschnittergebnis& e) {
    std::vector<std::vector<tStrecke>> alle(e.Waende.size());
    const int32_t np = static_cast<int32_t>(e.Punkte.size());
    const int32_t ni = static_cast<int32_t>(e.Segmentindizes.size());
    auto punkt = [&](int32_t j) {
        if (j < 0 || j >= ni) return WandPunktSatz{};
        const int32_t p = e.Segmentindizes[j];
        return p >= 0 && p < np ? e.Punkte[p] : WandPunktSatz{};
    };
    for (int32_t k = 0; k < static_cast<int32_t>(e.Waende.size()); ++k) {
        const tVerschnitteneWand& w = e.Waende[k];
        WandPunktSatz ecke[4];
        for (int i = 0; i < 4; ++i) {
            ecke[i] = w.Ecke[i] >= 0 && w.Ecke[i] < np ? e.Punkte[w.Ecke[i]] : WandPunktSatz{};
            if (ecke[i].wallA == -1) ecke[i].wallA = k;
            if (ecke[i].wallB == -1) ecke[i].wallB = k;
        }
        int32_t s = w.ErsterIndex;
        for (int i = 0; i < 4; ++i) {
            int32_t n = std::max(0, w.Seitenanzahl[i]);
            const int32_t naechster = s + n;
            if (w.Seitenflags & (1 << i)) {
                auto add = [&](const WandPunktSatz& a, const WandPunktSatz& b) { alle[k].push_back({a, b, k}); };
                if (n == 0) {
                    add(ecke[i], ecke[(i + 1) % 4]);
                } else {
                    int32_t f = s;
                    if (w.Seitenflags & (1 << (i + 4))) add(ecke[i], punkt(f)), --n, ++f;
                    for (int32_t j = 0; j < n / 2; ++j) add(punkt(f + 2 * j), punkt(f + 2 * j + 1));
                    if (n % 2 == 1) add(punkt(f + n - 1), ecke[(i + 1) % 4]);
                }
            }
            s = naechster;
        }
    }
    return alle;
}

// Every visible stretch of every side can be followed around a closed loop of the result.
bool MauernVerlegbarPruefen(const tVerschnittergebnis& e) {
    const auto alle = StreckenDesErgebnisses(e);
    const int32_t nw = static_cast<int32_t>(alle.size());
    auto naechste = [&](const tStrecke& s) -> const tStrecke* {
        auto passt = [&](int32_t a, int32_t b) { return a >= 0 && a < nw && (a != s.Satz || a == b); };
        int32_t w = -1;
        if (passt(s.Ende.wallA, s.Ende.wallB)) w = s.Ende.wallA;
        else if (passt(s.Ende.wallB, s.Ende.wallA)) w = s.Ende.wallB;
        if (w < 0) return nullptr;
        for (const tStrecke& t : alle[w])
            if (GleicherPunktSatz(t.Start, s.Ende)) return &t;
        return nullptr;
    };
    size_t gesamt = 0;
    for (const auto& a : alle) gesamt += a.size();
    for (const auto& a : alle)
        for (const tStrecke& start : a) {
            const tStrecke* s = &start;
            size_t schritte = 0;
            do {
                s = naechste(*s);
                if (!s || ++schritte > gesamt) return false;
            } while (s != &start);
        }
    return true;
}

}  // namespace mauerliste_intern

tkvMauerliste* MauerlisteVon(tkvEinGeschoss* geschoss) {
    auto& l = mauerliste_intern::Listen();
    auto it = l.find(geschoss);
    return it == l.end() ? nullptr : it->second;
}

void MauerlisteAlsGeschossinhaltAnmelden() {
    GeschossInhaltArtSetzen(&mauerliste_intern::MauerlisteFuerGeschoss);
    FassadenquelleAnmelden();
    WandzeichenmittelAnlegen();
}

tkvMauerliste::tkvMauerliste(tkvEinGeschoss* geschoss, const uint8_t* rmProps)
    : tkvBasisMauerliste(true, 10, 100),
      dieKonturen(true, 4, 100),
      dieEchtenKonturen(true, 10, 10),
      dasGeschoss(geschoss),
      dieGeschossIDNummer(mauerliste_intern::GeschossIDVon(geschoss)) {
    if (const tWandVerschneider* v = WandVerschneider()) v->kvNewWallList(&WallListHandle);
    dieWohnung = new tkvWohnung(this);
    dieVirtuellenWaende = new tVirtuelleWaendeImpl(this);
    if (rmProps) std::memcpy(dieRMProps, rmProps, RMPropsGroesse);
    if (geschoss) mauerliste_intern::Listen()[geschoss] = this;
    MeldeZustand();
}

tkvMauerliste::~tkvMauerliste() {
    if (RaumDienste().ListeAbgebaut) RaumDienste().ListeAbgebaut(*this);
    derOeffnungsanhang.reset();
    Raeume3DFreigeben();
    delete dieWohnung;
    dieWohnung = nullptr;
    KonturenFreigeben();
    delete dieVirtuellenWaende;
    dieVirtuellenWaende = nullptr;
    delete dieNeuErzeugtenPersRaeume;
    if (WallListHandle) {
        const tWandVerschneider* v = WandVerschneider();
        if (!v || !v->kvDelWallList(&WallListHandle)) VisuFehlerProtokollieren("Wandliste nicht freigegeben");
    }
    FreeAll();
    auto& l = mauerliste_intern::Listen();
    auto it = l.find(dasGeschoss);
    if (it != l.end() && it->second == this) l.erase(it);
}

// ---- lookups ----

namespace mauerliste_intern {
// A wall counts as hit only where it stands with both long faces: one swallowed by others is not.
bool Getroffen(const tkvUrmauer* m, const tV2& p) {
    return m && m->dieWandseiten[0] && m->dieWandseiten[2] && m->dieWandseiten[0]->dieSegmente.Count > 0 &&
           m->dieWandseiten[2]->dieSegmente.Count > 0 && m->istInnerhalbPunkt(p);
}

template <class Test>
tkvUrmauer* ErsteGetroffene(const TCollection& waende, const tV2& p, Test test) {
    for (int32_t i = 0; i < waende.Count; ++i) {
        auto* m = waende.AtAls<tkvUrmauer>(i);
        if (test(m) && Getroffen(m, p)) return m;
    }
    return nullptr;
}

tkvUrmauer* VirtuelleMauerAn(const tVirtuelleWaendeImpl* v, const tV2& p) {
    for (int32_t i = 0; v && i < v->Count; ++i)
        if (tkvUrmauer* m = v->VW(i)->dieMauer; m && m->istInnerhalbPunkt(p)) return m;
    return nullptr;
}
}  // namespace mauerliste_intern

int32_t VerschneiderVersionFuer(const tovpGebaeude* gebaeude) {
    return GebaeudeVersionVerwenden && gebaeude ? gebaeude->dieMauerverschneiderVersion : GlobaleVerschneiderVersion;
}

tovpGebaeude* tkvMauerliste::dasGebaeude() const { return dasGeschoss ? dasGeschoss->dasGebaeude : nullptr; }

float tkvMauerliste::dieGeschosshoehe() const { return dasGeschoss ? dasGeschoss->LichteHoehe() : 0; }

namespace mauerliste_intern {
// The wall list of the storey directly above (oben) or below in the building.
tkvMauerliste* Nachbarliste(const tkvMauerliste& l, bool oben) {
    tkvEinGeschoss *u = nullptr, *o = nullptr;
    if (tovpGebaeude* b = l.dasGebaeude()) b->AngrenzendeGs(l.dasGeschoss, u, nullptr, o);
    tkvEinGeschoss* g = oben ? o : u;
    return g ? MauerlisteVon(g) : nullptr;
}
}  // namespace mauerliste_intern

tkvMauerliste* tkvMauerliste::ObereMauerliste() const { return mauerliste_intern::Nachbarliste(*this, true); }

tkvMauerliste* tkvMauerliste::UntereMauerliste() const { return mauerliste_intern::Nachbarliste(*this, false); }

tkvUrmauer* tkvMauerliste::MauerAnPosition(const tV2& p) const {
    using namespace mauerliste_intern;
    tkvUrmauer* m = ErsteGetroffene(*this, p, [](const tkvUrmauer*) { return true; });
    if (m && !m->NurFuerGauben())
        if (tkvUrmauer* g = ErsteGetroffene(dieGaubenMauern, p, [](const tkvUrmauer*) { return true; })) m = g;
    return m ? m : VirtuelleMauerAn(dieVirtuellenWaende, p);
}

tkvUrmauer* tkvMauerliste::MauerAnPositionEX(const tV2& p, bool gauben) const {
    using namespace mauerliste_intern;
    if (gauben) return ErsteGetroffene(dieGaubenMauern, p, [](const tkvUrmauer* m) { return m->NurFuerGauben(); });
    if (tkvUrmauer* m = ErsteGetroffene(*this, p, [](const tkvUrmauer* m) { return !m->NurFuerGauben(); })) return m;
    return VirtuelleMauerAn(dieVirtuellenWaende, p);
}

tkvRaum* tkvMauerliste::RaumFuerPolygon(const tV2* punkte, int32_t hoechster) const {
    if (!dieWohnung || !punkte || hoechster < 0) return nullptr;
    struct tEintrag {
        tkvRaum* Raum;
        bool imLoch;
    };
    std::vector<tEintrag> e;
    e.reserve(static_cast<size_t>(hoechster) + 2);
    tV2 mitte{0, 0};
    for (int32_t i = 0; i <= hoechster; ++i) mitte.x += punkte[i].x, mitte.y += punkte[i].y;
    mitte.x /= static_cast<float>(hoechster + 1), mitte.y /= static_cast<float>(hoechster + 1);
    bool loch = false;
    tkvRaum* r = dieWohnung->derRaumAnderStelle2D(mitte, loch);
    e.push_back({r, loch});
    for (int32_t i = 0; i <= hoechster; ++i) {
        r = dieWohnung->derRaumAnderStelle2D(punkte[i], loch);
        e.push_back({r, loch});
    }
    // The room at the average point stands unless another collects a higher score.
    tkvRaum* antwort = e[0].Raum;
    int32_t bester = 2;
    std::vector<bool> gezaehlt(e.size(), false);
    for (size_t i = 0; i < e.size(); ++i) {
        if (!e[i].Raum || e[i].Raum == dieWohnung || gezaehlt[i]) continue;
        gezaehlt[i] = true;
        int32_t punktzahl = 1;
        for (size_t j = i + 1; j < e.size(); ++j)
            if (e[j].Raum == e[i].Raum) {
                punktzahl += 2 - (e[j].imLoch ? 1 : 0);
                gezaehlt[j] = true;
            }
        if (punktzahl > bester) bester = punktzahl, antwort = e[i].Raum;
    }
    return antwort;
}

tkvUrmauer* tkvMauerliste::MauerMitUID(int32_t id) const {
    for (int32_t i = 0; i < Count; ++i)
        if (Mauer(i)->EID.id == id) return Mauer(i);
    return nullptr;
}

tkvRaum* tkvMauerliste::RaumMitNr(int32_t nummer) const {
    if (!dieWohnung) return nullptr;
    for (int32_t i = 0; i < dieWohnung->dieRaeume.Count; ++i)
        if (dieWohnung->Raum(i)->dieRaumnummer == nummer) return dieWohnung->Raum(i);
    return nullptr;
}

tkvKontur* tkvMauerliste::inKontur(const tV2& p) const {
    for (int32_t i = 0; i < dieKonturen.Count; ++i)
        if (Kontur(i)->PunktInnerhalb(p)) return Kontur(i);
    return nullptr;
}

tkvKontur* tkvMauerliste::KonturAnStelle(const tV2& p, bool loecher) const {
    const TCollection& liste = loecher ? dieWohnung->dieLoecher : dieKonturen;
    tkvKontur* antwort = nullptr;
    for (int32_t i = 0; i < liste.Count; ++i) {
        auto* k = liste.AtAls<tkvKontur>(i);
        // A containing contour that lies inside the answer so far is the better answer.
        if (k->PunktInnerhalb(p) && (!antwort || antwort->BeziehungZu(*k) == 1)) antwort = k;
    }
    return antwort;
}

int32_t tkvMauerliste::AnzahlRaeume() const {
    return dieWohnung && dieWohnung->dieRaeume.Count > 0 ? dieWohnung->dieRaeume.Count - 1 : 0;
}

// ---- pipeline ----

bool GebaeudeVersionVerwenden = true;
int32_t GlobaleVerschneiderVersion = 3;
bool KonturPolysNachEinfuegen = true;

void tkvMauerliste::VersionSetzen() {
    if (const tWandVerschneider* v = WandVerschneider()) v->SetWallIntersectorVersion(VerschneiderVersionFuer(dasGebaeude()));
}

void tkvMauerliste::MeldeZustand() {
    if (tHauptfensterDienste* d = HauptfensterDienste()) d->LeerePlanungMelden(!dieWohnung || dieWohnung->WohnungLeer());
}

void tkvMauerliste::KonstruktionGeaendert() {
    Raeume3DFreigeben();
    GeschossNeuAufbauen(dasGeschoss, true);
    MeldeZustand();
}

int32_t tkvMauerliste::nLoeschbareWaende() const {
    int32_t n = 0;
    for (int32_t i = 0; i < Count; ++i) n += !Mauer(i)->NurFuerGauben();
    return n;
}

void tkvMauerliste::VerschneiderNeu() {
    const tWandVerschneider* v = WandVerschneider();
    if (!v) return;
    if (WallListHandle && !v->kvDelWallList(&WallListHandle)) VisuFehlerProtokollieren("Wandliste nicht freigegeben");
    WallListHandle = nullptr;
    v->kvNewWallList(&WallListHandle);
}

void tkvMauerliste::KonturenFreigeben() {
    // The raised rooms follow the contours: new ones are made when next asked for.
    Raeume3DFreigeben();
    dieKonturen.FreeAll();
    dieEchtenKonturen.FreeAll();
}

void tkvMauerliste::AufbauVorbereiten() {
    VersionSetzen();
    FTWLsWurdenGeloescht = false;
    delete dieNeuErzeugtenPersRaeume;
    dieNeuErzeugtenPersRaeume = nullptr;
    dieWohnung->Ausraeumen();
    KonturenFreigeben();
}

void tkvMauerliste::VirtuelleWaendeSchneiden() {
    // Chains of the last pass would lead into segments that are gone or elsewhere now.
    for (int32_t i = 0; i < Count; ++i)
        for (tkvWand* f : Mauer(i)->dieWandseiten)
            for (int32_t j = 0; f && j < f->dieSegmente.Count; ++j)
                for (int k = 0; k < 2; ++k) f->Segment(j)->dieNachfolger[k] = f->Segment(j)->dieVorlaeufer[k] = nullptr;
    if (!dieVirtuellenWaende || dieVirtuellenWaende->Count == 0) return;
    dieVirtuellenWaende->VerschneidenBeginnen();
    for (int32_t i = 0; i < Count; ++i)
        if (Mauer(i)->Zustandsbits & MauerVerschnitten)
            for (tkvWand* f : Mauer(i)->dieWandseiten) dieVirtuellenWaende->MitWandSchneiden(f);
    dieVirtuellenWaende->VerschneidenBeenden();
}

bool tkvMauerliste::ErgebnisVerarbeiten() {
    dieNeuenSegmenteEintragen();
    VirtuelleWaendeSchneiden();
    if (!KonturenVerfolgen()) return false;
    inRaeumeAufteilen();
    RaeumeZuordnen();
    // The openings found their segments again: the bodies are cut at them anew.
    InPolygoneZerlegen();
    return true;
}

namespace mauerliste_intern {
constexpr int32_t kWarnungOeffnungenGeloescht = 1535;   // openings deleted for lack of room
}  // namespace mauerliste_intern

void tkvMauerliste::AufbauAbschliessen() {
    // Once per rebuild, however many openings had to go.
    if (FTWLsWurdenGeloescht) WarnungAusResource(mauerliste_intern::kWarnungOeffnungenGeloescht);
    FTWLsWurdenGeloescht = false;
}

bool tkvMauerliste::AddOneWall(tkvUrmauer* mauer) {
    AufbauVorbereiten();
    AtInsert(Count, static_cast<TBPObject*>(mauer));
    mauer->dieMauerliste = this;
    mauer->WaendeEinziehen();
    bool ok = false;
    const tWandVerschneider* v = WandVerschneider();
    uint8_t satz[WandEingabeSatzGroesse];
    mauer->EingabeSatz(satz);
    if (v && WallListHandle && v->kvAddOneWall(WallListHandle, satz)) {
        if (kvp32WalldatenAbholen()) ok = ErgebnisVerarbeiten();
        kvp32WalldatenFreigeben();
    } else {
        VisuFehlerProtokollieren(v ? "Die Wand wurde vom Wandverschneider abgelehnt" : "Kein Wandverschneider");
    }
    AufbauAbschliessen();
    if (ok) MeldeZustand();
    if (KonturPolysNachEinfuegen) VerarbeiteKonturPolysNeu(1, 0, 0);
    MLFassadenSuchen();
    return ok;
}

bool tkvMauerliste::AddOneWallMitUNDO(tkvUrmauer* mauer) {
    mauer->UndoschrittBeginnen(0);
    SegmentUNDRaumMerkerErzeugen();
    bool ok = false;
    try {
        ok = AddOneWall(mauer);
    } catch (...) {
        ok = false;
    }
    SegmentUNDRaumMerkerEntfernen();
    mauer->UndoschrittBeenden(ok);
    return ok;
}

bool tkvMauerliste::AddAllWalls(bool schonEingetragen, bool) {
    AufbauVorbereiten();
    bool ok = false;
    if (Count == 0) {
        // Virtual walls alone still bound rooms: they are traced on an empty result.
        if (dieVirtuellenWaende && dieVirtuellenWaende->Count > 0) {
            kvp32WalldatenFreigeben();
            ok = ErgebnisVerarbeiten();
        } else {
            inRaeumeAufteilen();
            RaeumeZuordnen();
            ok = true;
        }
    } else if (schonEingetragen || MauernHinzufuegen()) {
        if (kvp32WalldatenAbholen()) ok = ErgebnisVerarbeiten();
        kvp32WalldatenFreigeben();
    }
    VerarbeiteKonturPolysNeu(1, 0, 0);
    MeldeZustand();
    AufbauAbschliessen();
    MLFassadenSuchen();
    return ok;
}

bool tkvMauerliste::AddAllWallsMitUNDO(bool schonEingetragen, bool gaubenPruefen) {
    SegmentUNDRaumMerkerErzeugen();
    bool ok = false;
    try {
        ok = AddAllWalls(schonEingetragen, gaubenPruefen);
    } catch (...) {
        ok = false;
    }
    SegmentUNDRaumMerkerEntfernen();
    return ok;
}

void tkvMauerliste::NeuHochziehen(bool verschneiderBehalten, bool mitUndo, bool, bool gaubenPruefen) {
    if (!verschneiderBehalten) VerschneiderNeu();
    if (mitUndo)
        AddAllWallsMitUNDO(verschneiderBehalten, gaubenPruefen);
    else
        AddAllWalls(verschneiderBehalten, gaubenPruefen);
}

bool tkvMauerliste::MauernKoenntenVerlegtWerden() {
    VersionSetzen();
    VerschneiderNeu();
    if (Count == 0) return true;
    bool ok = false;
    try {
        if (!MauernHinzufuegen()) {
            VerschneiderNeu();
            return false;
        }
        if (kvp32WalldatenAbholen()) ok = mauerliste_intern::MauernVerlegbarPruefen(dasErgebnis);
    } catch (...) {
        ok = false;
    }
    kvp32WalldatenFreigeben();
    return ok;
}

bool tkvMauerliste::MauernHinzufuegen() {
    const tWandVerschneider* v = WandVerschneider();
    if (!v || !WallListHandle) return false;
    uint8_t satz[WandEingabeSatzGroesse];
    for (int32_t i = 0; i < Count; ++i) {
        Mauer(i)->EingabeSatz(satz);
        if (!v->kvAddOneWall(WallListHandle, satz)) {
            VisuFehlerProtokollieren("Die Wand wurde vom Wandverschneider abgelehnt");
            return false;
        }
    }
    return true;
}

bool tkvMauerliste::kvp32WalldatenAbholen() { return VerschnittergebnisHolen(WallListHandle, dasErgebnis); }

void tkvMauerliste::kvp32WalldatenFreigeben() { dasErgebnis.Leeren(); }

const WandPunktSatz* tkvMauerliste::SegmentPunkt(int32_t j) const {
    if (j < 0 || j >= static_cast<int32_t>(dasErgebnis.Segmentindizes.size())) return nullptr;
    const int32_t p = dasErgebnis.Segmentindizes[j];
    if (p < 0 || p >= static_cast<int32_t>(dasErgebnis.Punkte.size())) return nullptr;
    return &dasErgebnis.Punkte[p];
}

namespace mauerliste_intern {
// The walls of the result's records, by record index (filled while the segments are entered).
std::vector<tkvUrmauer*>& SatzWaende() {
    static std::vector<tkvUrmauer*> waende;
    return waende;
}
}  // namespace mauerliste_intern

bool tkvMauerliste::dieNeuenSegmenteEintragen() {
    for (int32_t i = 0; i < Count; ++i) Mauer(i)->Zustandsbits &= ~3u;
    std::unordered_map<uint32_t, tkvUrmauer*> nachID;
    nachID.reserve(static_cast<size_t>(Count) * 2);
    for (int32_t i = 0; i < Count; ++i) nachID[Mauer(i)->Kennung()] = Mauer(i);
    auto& satzWaende = mauerliste_intern::SatzWaende();
    satzWaende.assign(dasErgebnis.Waende.size(), nullptr);
    for (int32_t k = 0; k < static_cast<int32_t>(dasErgebnis.Waende.size()); ++k) {
        const tVerschnitteneWand& satz = dasErgebnis.Waende[k];
        auto it = nachID.find(satz.Wert);
        if (it == nachID.end() || (it->second->Zustandsbits & MauerVerschnitten)) continue;
        satzWaende[k] = it->second;
        it->second->AlteMasseVorbereiten();
        it->second->AnOUTWALLAnpassen(dasErgebnis, satz, k, this);
    }
    for (int32_t i = 0; i < Count; ++i)
        if (!(Mauer(i)->Zustandsbits & MauerVerschnitten)) Mauer(i)->WurdeUeberdeckt();
    for (int32_t i = 0; i < Count; ++i) {
        Mauer(i)->AnOUTWALLAnpassenAbschliessen();
        Mauer(i)->AlteMasseEntfernen();
    }
    return true;
}

tkvSegment* tkvMauerliste::NaechstesSegment(tkvSegment* s, int32_t art) {
    if (!s) return nullptr;
    if (s->dieNachfolger[art]) return s->dieNachfolger[art];
    const WandPunktSatz& e = s->dieEndecke;
    const tkvUrmauer* eigen = s->dieMauer();
    const auto& satzWaende = mauerliste_intern::SatzWaende();
    const int32_t n = static_cast<int32_t>(satzWaende.size());
    auto angenommen = [&](int32_t a, int32_t b) -> tkvUrmauer* {
        if (a < 0 || a >= n || !satzWaende[a]) return nullptr;
        tkvUrmauer* w = satzWaende[a];
        return w != eigen || a == b ? w : nullptr;
    };
    tkvUrmauer* w = angenommen(e.wallA, e.wallB);
    if (!w) w = angenommen(e.wallB, e.wallA);
    if (!w) return nullptr;
    for (tkvWand* f : w->dieWandseiten) {
        if (!f) continue;
        for (int32_t i = 0; i < f->dieSegmente.Count; ++i)
            if (GleicherPunktSatz(f->Segment(i)->dieStartecke, e)) return f->Segment(i);
    }
    return nullptr;
}

bool tkvMauerliste::KonturenVerfolgen() {
    KonturenFreigeben();
    for (int32_t i = 0; i < Count; ++i) {
        tkvUrmauer* m = Mauer(i);
        if (!(m->Zustandsbits & MauerVerschnitten)) {
            m->WurdeUeberdeckt();
            continue;
        }
        for (tkvWand* f : m->dieWandseiten)
            for (int32_t j = 0; f && j < f->dieSegmente.Count; ++j) f->Segment(j)->NeueKontur(this);
    }
    if (dieVirtuellenWaende) dieVirtuellenWaende->KonturenFuerRaeumeSuchen();
    // Join open contours whose ends meet within 0.001.
    TCollection offen(false, 4, 20);
    for (int32_t i = 0; i < dieKonturen.Count; ++i)
        if (Kontur(i)->istOffen()) offen.AtInsert(offen.Count, dieKonturen.Items[i]);
    int32_t vorher;
    do {
        vorher = offen.Count;
        for (int32_t i = 0; i < offen.Count; ++i) {
            auto* ki = offen.AtAls<tkvKontur>(i);
            if (ki->AnzahlSegmente() == 0) continue;
            const tV2 start = ki->Segment(0)->gp(0);
            const tV2 ende = ki->Segment(ki->AnzahlSegmente() - 1)->gp(1);
            for (int32_t j = i + 1; j < offen.Count;) {
                auto* kj = offen.AtAls<tkvKontur>(j);
                const int32_t nj = kj->AnzahlSegmente();
                const bool vorne = nj > 0 && V2Abstand(start, kj->Segment(nj - 1)->gp(1)) < 0.001f;
                const bool hinten = !vorne && nj > 0 && V2Abstand(ende, kj->Segment(0)->gp(0)) < 0.001f;
                if (!vorne && !hinten) {
                    ++j;
                    continue;
                }
                for (int32_t t = 0; t < nj; ++t) {
                    tkvSegment* s = kj->Segment(t);
                    s->meineKonturen[0] = ki;
                    ki->dieSegmente.AtInsert(vorne ? t : ki->dieSegmente.Count, static_cast<TBPObject*>(s));
                }
                kj->dieSegmente.DeleteAll();
                dieKonturen.Delete(static_cast<TBPObject*>(kj));
                offen.AtDelete(j);
                delete kj;
            }
            ki->BerechneBBox();
        }
    } while (offen.Count != vorher);
    offen.DeleteAll();
    for (int32_t i = 0; i < dieKonturen.Count; ++i)
        if (Kontur(i)->istOffen()) return !SauberVerfolgt;
    SauberVerfolgt = true;
    return true;
}

bool tkvMauerliste::inRaeumeAufteilen() {
    using namespace mauerliste_intern;
    FesteRaeumeZuruecksetzen();
    tkvWohnung* w = dieWohnung;
    if (dieKonturen.Count > 0) {
        w->dieRaeume.AtInsert(w->dieRaeume.Count, static_cast<TBPObject*>(w));
        for (int32_t i = 0; i < dieKonturen.Count; ++i) {
            tkvKontur* k = Kontur(i);
            if (k->istOffen() || k->istAussen()) continue;
            const int32_t nummer = kRaumnummerBasis + kRaumnummerJeGeschoss * dieGeschossIDNummer + w->dieRaeume.Count + 1;
            auto* r = new tkvRaum(this, k, nummer);
            if (k->Konvex()) k->dieKonturflags |= kfOhneZ;
            else k->dieKonturflags &= ~kfOhneZ;
            w->dieRaeume.AtInsert(w->dieRaeume.Count, static_cast<TBPObject*>(r));
        }
        const int32_t n = w->dieRaeume.Count;
        for (int32_t j = 0; j < n; ++j)
            for (int32_t k = j + 1; k < n; ++k) {
                tkvRaum* rj = w->Raum(j);
                tkvRaum* rk = w->Raum(k);
                const int32_t rel = rj->BeziehungZu(rk->dieKontur);
                if (rel == 1) rk->dieUmgebendenRaeume.AtInsert(rk->dieUmgebendenRaeume.Count, static_cast<TBPObject*>(rj));
                else if (rel == 3) rj->dieUmgebendenRaeume.AtInsert(rj->dieUmgebendenRaeume.Count, static_cast<TBPObject*>(rk));
            }
        for (int32_t j = 0; j < n; ++j) w->Raum(j)->BestimmeUmgebendenRaum();
        w->FindeLoecher(dieKonturen);
        for (int32_t j = 1; j < n; ++j) w->Raum(j)->BestimmeMaterialUndPersRaum();
    }
    for (int32_t j = 0; j < w->dieRaeume.Count; ++j) {
        tkvRaum* r = w->Raum(j);
        if (r->dieLoecher.Count == 1) {
            auto* k = r->dieLoecher.AtAls<tkvKontur>(0);
            if (k->Konvex()) k->dieKonturflags |= kfOhneZ;
            else k->dieKonturflags &= ~kfOhneZ;
        }
    }
    FesteRaeumeAuslichten();
    if (RaumDienste().NachAufbau) RaumDienste().NachAufbau(*this);
    // The openings have their places in the new outline: their dimensions follow them.
    for (int32_t i = 0; i < Count; ++i)
        if (!Mauer(i)->_dieMasse.empty()) Mauer(i)->BemassungVerschiebenFTWL(nullptr);
    return true;
}

// ---- marker ----

void tkvMauerliste::SegmentUNDRaumMerkerErzeugen() {
    tSegmentUndRaumMerker* m = nullptr;
    try {
        m = new tSegmentUndRaumMerker(this);
    } catch (...) {
        return;
    }
    derSegmentUndRaumMerker = m;
    m->Erfassen(m->Vorher);
    tUndoObjekt* u = m;
    UndoschrittDefinieren(u);
    if (!u) {
        derSegmentUndRaumMerker = nullptr;
        return;
    }
    MerkerSelbstErzeugt = true;
}

void tkvMauerliste::SegmentUNDRaumMerkerEntfernen() {
    if (derSegmentUndRaumMerker && MerkerSelbstErzeugt) {
        derSegmentUndRaumMerker->Erfassen(derSegmentUndRaumMerker->Nachher);
        tUndoObjekt* u = derSegmentUndRaumMerker;
        derSegmentUndRaumMerker = nullptr;
        UndoschrittBeenden(u, true);
    }
    MerkerSelbstErzeugt = false;
}

void tkvMauerliste::SegmenteAbgleichenBeenden(tkvWand* wand) {
    if (derSegmentUndRaumMerker) derSegmentUndRaumMerker->SegmenteAbgleichenBeenden(wand);
}

void tkvMauerliste::FesteRaeumeZuruecksetzen() { dieFestenRaeume.Zuruecksetzen(); }

void tkvMauerliste::FesteRaeumeAuslichten() {
    for (int32_t i = dieFestenRaeume.Count - 1; i >= 0; --i) {
        tPersistenterRaum* p = dieFestenRaeume.Raum(i);
        if (p->Vergeben) continue;
        dieFestenRaeume.AtDelete(i);
        if (dieNeuErzeugtenPersRaeume) dieNeuErzeugtenPersRaeume->Delete(static_cast<TBPObject*>(p));
        // A marker keeps the dropped room for undo and redo; without one it goes.
        if (derSegmentUndRaumMerker)
            derSegmentUndRaumMerker->dieGemerktenRaeume.AtInsert(derSegmentUndRaumMerker->dieGemerktenRaeume.Count,
                                                                static_cast<TBPObject*>(p));
        else
            delete p;
    }
}

void tkvMauerliste::PersRaumErzeugt(tPersistenterRaum* p) {
    try {
        if (!dieNeuErzeugtenPersRaeume) dieNeuErzeugtenPersRaeume = new TCollection(false, 10, 10);
        dieNeuErzeugtenPersRaeume->AtInsert(dieNeuErzeugtenPersRaeume->Count, static_cast<TBPObject*>(p));
    } catch (...) {   // short of memory: the notice is dropped, the room stays
    }
}

void tkvMauerliste::AusWohneinheitenEntfernen() {
    if (!RaumDienste().AusWohneinheitEntfernen) return;
    for (int32_t i = 0; i < dieFestenRaeume.Count; ++i) RaumDienste().AusWohneinheitEntfernen(*dieFestenRaeume.Raum(i));
}

// ---- several walls at once ----

void tkvMauerliste::MLMauerEinfuegenCB(tkvUrmauer* mauer) {
    if (!mauer) return;
    AtInsert(Count, static_cast<TBPObject*>(mauer));
    mauer->dieMauerliste = this;
    mauer->WaendeEinziehen();
}

bool tkvMauerliste::MehrereMauernEinfuegenEX(TCollection* herausnehmen, bool mitUndo, const tMauerErzeuger& erzeuger) {
    for (int32_t i = 0; herausnehmen && i < herausnehmen->Count; ++i) Delete(herausnehmen->Items[i]);
    const int32_t alt = Count;
    try {
        erzeuger(*this, [this](tkvUrmauer* m) { MLMauerEinfuegenCB(m); });
    } catch (...) {
        return false;
    }
    if (Count == alt && (!herausnehmen || herausnehmen->Count == 0)) return true;
    if (!MauernKoenntenVerlegtWerden()) {
        while (Count > alt) AtFree(Count - 1);
        NeuHochziehen();
        return false;
    }
    tUndoObjekt* u = nullptr;
    if (mitUndo) {
        try {
            u = new tUndoMehrerMauernLoeschenOderEinfuegen(this, alt);
        } catch (...) {
            u = nullptr;
        }
    }
    bool ok = false;
    try {
        if (u) {
            UndoschrittDefinieren(u);
            ok = AddAllWallsMitUNDO(true, true);
            UndoschrittBeenden(u, ok);
        } else {
            ok = AddAllWalls(true, true);
        }
    } catch (...) {
        ok = false;
    }
    return ok;
}

// ---- deletion ----

void tkvMauerliste::alleVFTWLsLoeschenMauer(tkvUrmauer* mauer) {
    if (mauer && RaumDienste().VirtuelleKopienLoeschen) RaumDienste().VirtuelleKopienLoeschen(*mauer);
}

void tkvMauerliste::virtuelleFensterNeuBerechnen() {
    if (RaumDienste().VirtuelleFensterNeuBerechnen) RaumDienste().VirtuelleFensterNeuBerechnen(*this);
}

bool tkvMauerliste::MauerLoeschen(tkvUrmauer* mauer, bool mitUndo, bool eigenerSchritt) {
    const int32_t position = IndexOf(static_cast<TBPObject*>(mauer));
    if (position < 0) return false;
    const bool vorherVerlegbar = MauernKoenntenVerlegtWerden();
    const bool schritt = mitUndo && eigenerSchritt;
    if (schritt) mauer->UndoschrittBeginnen(1);
    GeschossNeuAufbauen(dasGeschoss, true);
    alleVFTWLsLoeschenMauer(mauer);
    mauer->LoescheNachbarMauerliste();
    AtDelete(position);
    const bool angenommen = MauernKoenntenVerlegtWerden() || !vorherVerlegbar;
    if (!angenommen) {
        AtInsert(position, static_cast<TBPObject*>(mauer));
        WarnungAusResource(1090);
    } else if (!mitUndo) {
        mauer->SegmenteAusKonturenEntfernen();
        delete mauer;
        mauer = nullptr;
    }
    NeuHochziehen(angenommen, angenommen && mitUndo, false, true);
    MeldeZustand();
    if (schritt) mauer->UndoschrittBeenden(angenommen);
    // The wall lives on in its undo step: the interface library learns that it left the plan.
    if (mitUndo && angenommen) mauer->EventMitSegmentenUndFTWlsAusloesen(kEreignisGeloescht);
    return angenommen;
}

namespace mauerliste_intern {
constexpr int32_t kUndoAlleWaendeLoeschen = 17046;   // "Alle Wände löschen"
}  // namespace mauerliste_intern

void tkvMauerliste::AlleMauernLoeschen(bool mitUndo) {
    // One named step holds the walls' own steps: a single undo brings the whole plan back.
    tUndoObjekt* benannt = nullptr;
    if (Count > 0 && mitUndo) {
        try {
            benannt = new tUndoNurBenennen(mauerliste_intern::kUndoAlleWaendeLoeschen, 0, nullptr);
            UndoschrittDefinieren(benannt);
        } catch (...) {
            benannt = nullptr;   // recording is locked: the walls go without the naming step
        }
    }
    GeschossNeuAufbauen(dasGeschoss, true);
    while (Count > 0) {
        tkvUrmauer* m = Mauer(Count - 1);
        if (mitUndo) m->UndoschrittBeginnen(1);
        AtDelete(Count - 1);
        if (mitUndo) {
            m->UndoschrittBeenden(true);
            m->EventMitSegmentenUndFTWlsAusloesen(kEreignisGeloescht);
        } else {
            delete m;
        }
    }
    AusWohneinheitenEntfernen();
    if (!mitUndo) dieFestenRaeume.FreeAll();
    NeuHochziehen(false, mitUndo, false, true);
    MeldeZustand();
    if (benannt) UndoschrittBeenden(benannt, true);
}

bool tkvMauerliste::LoescheGrundriss(bool machen, bool, bool mitUndo) {
    if (!machen) return true;
    AlleMauernLoeschen(mitUndo);
    GeschossNeuAufbauen(dasGeschoss, false);
    GeschossOderGebaeudeGeaendert(dasGeschoss, nullptr, 1);
    return true;
}

// ---- sorter, separation points, plan area ----

tMauerSortierer::tMauerSortierer(tkvMauerliste& liste) : TSortedCollection(false, 1, liste.Count + 1) {
    Duplicates = true;
    for (int32_t i = 0; i < liste.Count; ++i) Insert(static_cast<TBPObject*>(liste.Mauer(i)));
}

int32_t tMauerSortierer::Compare(void* a, void* b) {
    auto* ma = static_cast<tkvUrmauer*>(static_cast<TBPObject*>(a));
    auto* mb = static_cast<tkvUrmauer*>(static_cast<TBPObject*>(b));
    const float da = ma->DieDicke(), db = mb->DieDicke();
    if (da > db + 0.005f) return -1;
    if (da < db - 0.005f) return 1;
    if (ma->dieLaenge > mb->dieLaenge) return -1;
    if (ma->dieLaenge < mb->dieLaenge) return 1;
    return 0;
}

int32_t tkvSegmentTrennpunkte::Compare(void* a, void* b) {
    const float pa = static_cast<tSegmentTrennpunkt*>(static_cast<TBPObject*>(a))->Position;
    const float pb = static_cast<tSegmentTrennpunkt*>(static_cast<TBPObject*>(b))->Position;
    if (std::fabs(pa - pb) <= 0.005f) return 0;
    return pa < pb ? -1 : 1;
}

bool MinMaxImPlanbereich3D(tV3& bmin, tV3& bmax, const tV3& min, const tV3& max) {
    tV2 min2{bmin.x, bmin.y}, max2{bmax.x, bmax.y};
    tBereichF b;
    HolePlanbereich(b);
    const float x0 = std::max(std::min(min.x, max.x), b.x), x1 = std::min(std::max(min.x, max.x), b.x + b.breite);
    const float y0 = std::max(std::min(min.y, max.y), b.y), y1 = std::min(std::max(min.y, max.y), b.y + b.hoehe);
    // Equal cut bounds still count here (a flat box in 3D), unlike the plan's 2D boxes.
    if (x0 > x1 || y0 > y1) return false;
    bmin = {std::min(min2.x, x0), std::min(min2.y, y0), std::min(bmin.z, std::min(min.z, max.z))};
    bmax = {std::max(max2.x, x1), std::max(max2.y, y1), std::max(bmax.z, std::max(min.z, max.z))};
    return true;
}

bool MinMaxImPlanbereich2D(tV2& bmin, tV2& bmax, const tV2& min, const tV2& max) {
    tBereichF b;
    HolePlanbereich(b);
    const float x0 = std::max(std::min(min.x, max.x), b.x), x1 = std::min(std::max(min.x, max.x), b.x + b.breite);
    if (x0 >= x1) return false;
    const float y0 = std::max(std::min(min.y, max.y), b.y), y1 = std::min(std::max(min.y, max.y), b.y + b.hoehe);
    if (y0 >= y1) return false;
    bmin.x = std::min(bmin.x, x0);
    bmin.y = std::min(bmin.y, y0);
    bmax.x = std::max(bmax.x, x1);
    bmax.y = std::max(bmax.y, y1);
    return true;
}

// ---- following the building ----

bool tkvMauerliste::VerschiebeHorizontal(const tV2& d) {
    for (int32_t i = 0; i < Count; ++i) {
        tkvUrmauer* m = Mauer(i);
        m->NeueEndenSetzen({m->derAnfangspunkt.x + d.x, m->derAnfangspunkt.y + d.y},
                           {m->derEndpunkt.x + d.x, m->derEndpunkt.y + d.y});
    }
    for (int32_t i = 0; dieVirtuellenWaende && i < dieVirtuellenWaende->Count; ++i) {
        tVirtuelleWandImpl* v = dieVirtuellenWaende->VW(i);
        v->NeueEnden({v->VWandAnfang.x + d.x, v->VWandAnfang.y + d.y}, {v->VWandEnde.x + d.x, v->VWandEnde.y + d.y},
                     false, false);
    }
    return true;
}

bool tkvMauerliste::TransformiereLinear(const tTransformMitDet& t) {
    for (int32_t i = 0; i < Count; ++i) Mauer(i)->TransformiereLinear(t);
    for (int32_t i = 0; dieVirtuellenWaende && i < dieVirtuellenWaende->Count; ++i) {
        tVirtuelleWandImpl* v = dieVirtuellenWaende->VW(i);
        tV2 a, e;
        V2MitMatrix(v->VWandAnfang, t.Matrix, a);
        V2MitMatrix(v->VWandEnde, t.Matrix, e);
        v->NeueEnden(a, e, false, false);
    }
    return true;
}

bool tkvMauerliste::NeuAufbauen() {
    VerschneiderNeu();
    return AddAllWalls(false, true);
}
