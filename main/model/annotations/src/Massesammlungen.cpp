// The project-wide dimension collections and their blocks in the project file.
#include "Massesammlungen.h"
#include "Wandmasse.h"

#include "Bemassung.h"
#include "Bildarten.h"
#include "Geschoss.h"
#include "Planzeichnen.h"
#include "Speicherabbild.h"
#include "Winkelmass.h"

namespace massesammlungen_intern {

constexpr int32_t kKopf = 12;
constexpr int32_t kAlleLoeschenText = 17041;   // "Alle Vermaßungen löschen"

bool MasseSchreiben(tovpGebaeude* g, std::vector<uint8_t>& block) { return AlleMasse().BlockSchreiben(g, block); }
bool MasseLesen(tovpGebaeude* g, const std::vector<uint8_t>& block, std::string& fehler) {
    return AlleMasse().BlockLesen(g, block, fehler);
}
bool WinkelSchreiben(tovpGebaeude* g, std::vector<uint8_t>& block) {
    return AlleWinkelMasse().BlockSchreiben(g, block);
}
bool WinkelLesen(tovpGebaeude* g, const std::vector<uint8_t>& block, std::string& fehler) {
    return AlleWinkelMasse().BlockLesen(g, block, fehler);
}

}  // namespace massesammlungen_intern

tkvAlleMasse::tkvAlleMasse() : tGlobaleSammlung(true, 20, 10, massesammlungen_intern::kAlleLoeschenText) {}

tkvBemassung* tkvAlleMasse::Mass(int32_t i) const {
    return dynamic_cast<tkvBemassung*>(static_cast<TBPObject*>(At(i)));
}

void tkvAlleMasse::Insert(void* item) {
    tGlobaleSammlung::Insert(item);
    if (auto* m = dynamic_cast<tkvBemassung*>(static_cast<TBPObject*>(item))) m->meineSammlung = this;
}

void tkvAlleMasse::LoescheElementAt(int32_t index, bool mitUndo) {
    if (mitUndo) {
        tGlobaleSammlung::LoescheElementAt(index, true);
        return;
    }
    if (tkvBemassung* m = Mass(index)) m->Entfernen();
    AtFree(index);
}

std::vector<tkvBemassung*> tkvAlleMasse::MasseDesGebaeudes(tovpGebaeude* gebaeude) const {
    std::vector<tkvBemassung*> l;
    for (int32_t i = 0; i < Count; ++i)
        if (tkvBemassung* m = Mass(i))
            if (!gebaeude || m->dasGebaeude() == gebaeude) l.push_back(m);
    return l;
}

bool tkvAlleMasse::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    using namespace massesammlungen_intern;
    const std::vector<tkvBemassung*> masse = MasseDesGebaeudes(gebaeude);
    block.clear();
    if (masse.empty()) return true;
    size_t n = kKopf;
    for (tkvBemassung* m : masse) n += static_cast<size_t>(m->nBytesZumSpeichern());
    block.assign(n, 0);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
    bool ok = SchreibeL(c, kKopf) && SchreibeL(c, 0) && SchreibeL(c, static_cast<int32_t>(masse.size()));
    for (tkvBemassung* m : masse) ok = ok && m->inSpeicherSchreiben(c);
    return ok && c.Pos == block.size();
}

tkvBemassung* tkvAlleMasse::EinzelnesMassAusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, std::string& fehler) {
    return tkvBemassung::AusSpeicher(this, c, gebaeude, fehler);
}

bool tkvAlleMasse::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    using namespace massesammlungen_intern;
    if (block.empty()) return true;
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    int32_t kopf = 0, version = 0, anzahl = 0;
    if (!LeseL(c, kopf) || !LeseL(c, version) || !LeseL(c, anzahl) || kopf != kKopf || anzahl < 0) {
        fehler = "Vermassungen: ungueltiger Blockkopf";
        return false;
    }
    if (version > 0) {
        fehler = "Version zu gro\xDF (" + std::to_string(version) + " > 0).";
        return false;
    }
    int32_t gelesen = 0;
    for (int32_t i = 0; i < anzahl && c.Rest() > 0; ++i) {
        std::string grund;
        const size_t vorher = c.Pos;
        tkvBemassung* m = EinzelnesMassAusSpeicher(c, gebaeude, grund);
        if (!m) {
            fehler = grund;
            if (c.Pos == vorher) break;   // a record that cannot be stepped over ends the block
            continue;
        }
        Insert(m);
        ++gelesen;
    }
    if (gelesen != anzahl && fehler.empty()) fehler = "Vermassungen: Block unvollstaendig";
    return gelesen == anzahl;
}

tkvBemassung* tkvAlleWinkelMasse::EinzelnesMassAusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude,
                                                           std::string& fehler) {
    return tkvWinkelmass::AusSpeicher(this, c, gebaeude, fehler);
}

tkvAlleMasse& AlleMasse() {
    static tkvAlleMasse masse;
    return masse;
}

tkvAlleWinkelMasse& AlleWinkelMasse() {
    static tkvAlleWinkelMasse masse;
    return masse;
}

void AlleBemassungenFreigeben() {
    AlleWandMasseFreigeben();   // first: they refer to walls and own their members
    AlleMasse().FreeAll();
    AlleWinkelMasse().FreeAll();
}

void MasseMalen(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag) {
    tWeltAbbildung a = auftrag.Abbildung;
    const int32_t modus = PlanMalModus(auftrag, geschoss);
    for (tkvAlleMasse* s : {static_cast<tkvAlleMasse*>(&AlleMasse()), static_cast<tkvAlleMasse*>(&AlleWinkelMasse())})
        for (int32_t i = 0; i < s->Count; ++i)
            if (tkvBemassung* m = s->Mass(i); m && m->dasGeschoss() == geschoss) m->MaleInDC(&dc, &a, modus);
    for (int32_t i = 0; i < AlleWandMasse().Count; ++i)
        if (tkvAutoWandMass* w = AlleWandMasse().Element(i); w->dasGeschoss() == geschoss) w->MaleInDC(&dc, &a, modus);
}

void BemassungsbloeckeAnmelden() {
    PlanSchichtAnmelden(&MasseMalen);
    using namespace massesammlungen_intern;
    tElementbildArt masse;
    masse.Schreiben = &MasseSchreiben;
    masse.Lesen = &MasseLesen;
    ElementbildArtAnmelden(kArtMasse, masse);
    tElementbildArt winkel;
    winkel.Schreiben = &WinkelSchreiben;
    winkel.Lesen = &WinkelLesen;
    ElementbildArtAnmelden(kArtWinkelmasse, winkel);
    // The dimensions refer to storeys: they go with the project that is closed. The key is no
    // chunk id (those are multiples of 16 above a kind), so nothing is written or read under it.
    tProjektbildArt leeren;
    leeren.Leeren = &AlleBemassungenFreigeben;
    ProjektbildArtAnmelden(kArtMasse + 1, leeren);
}
