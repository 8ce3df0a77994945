// The project-wide dimension collections and their blocks in the project file.
#include "Massesammlungen.h"
#include "Wandmasse.h"

#include "Bemassung.h"
#include "Bildarten.h"
#include "Geschoss.h"
#include "Planzeichnen.h"
#include "Sammlungsblock.h"
#include "Speicherabbild.h"
#include "Winkelmass.h"

namespace massesammlungen_intern {

constexpr int32_t kAlleLoeschenText = 17041;   // "Alle Vermaßungen löschen"

bool MasseSchreiben(tovpGebaeude* g, std::vector<uint8_t>& block) { return AlleMasse().BlockSchreiben(g, block); }
bool MasseLesen(tovpGebaeude* g, const std::vector<uint8_t>& block, std::string& fehler) {
    return AlleMasse().BlockLesen(g, block, fehler);
}
bool WandmasseSchreiben(tovpGebaeude* g, std::vector<uint8_t>& block) { return AlleWandMasse().BlockSchreiben(g, block); }
bool WandmasseLesen(tovpGebaeude* g, const std::vector<uint8_t>& block, std::string& fehler) {
    return AlleWandMasse().BlockLesen(g, block, fehler);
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
    return ElementeDesGebaeudes<tkvBemassung>(*this, gebaeude);
}

bool tkvAlleMasse::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    const std::vector<tkvBemassung*> masse = MasseDesGebaeudes(gebaeude);
    return SammlungsblockSchreiben({masse.begin(), masse.end()}, tBlockkopfFeld::Version, block);
}

tkvBemassung* tkvAlleMasse::EinzelnesMassAusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, std::string& fehler) {
    return tkvBemassung::AusSpeicher(this, c, gebaeude, fehler);
}

bool tkvAlleMasse::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    return SammlungsblockLesen(
        block, tBlockkopfFeld::Version, "Vermassungen",
        [&](tSpeicherCursor& c, std::string& grund) -> tkvSelektierbares* {
            return EinzelnesMassAusSpeicher(c, gebaeude, grund);
        },
        [&](tkvSelektierbares* e) { Insert(e); }, fehler);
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
    tElementbildArt wandmasse;
    wandmasse.Schreiben = &WandmasseSchreiben;
    wandmasse.Lesen = &WandmasseLesen;
    ElementbildArtAnmelden(kArtWandmasse, wandmasse);
    // The dimensions refer to storeys: they go with the project that is closed. The key is no
    // chunk id (those are multiples of 16 above a kind), so nothing is written or read under it.
    tProjektbildArt leeren;
    leeren.Leeren = &AlleBemassungenFreigeben;
    ProjektbildArtAnmelden(kArtMasse + 1, leeren);
}
