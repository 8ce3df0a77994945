// The stored form of texts, the text collections, the global texts and their block in the
// project file.
//
// Text record (102 bytes, self-sized): 0 size | 4 text properties 68 | 72 anchor | 80 storey
// reference byte | 81 storey reference Longint | 85 text length | 89 follows building |
// 93 own id | 97 free angle | 101 moved by hand; then the text and its zero.
#include <cstring>

#include "Bildarten.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "Planzeichnen.h"
#include "Sammlungsblock.h"
#include "Textelement.h"

namespace textsammlungen_intern {

constexpr int32_t kAlleLoeschenText = 17040;   // "Alle Beschriftungen löschen"

bool TexteSchreiben(tovpGebaeude* g, std::vector<uint8_t>& block) { return GlobaleTexte().BlockSchreiben(g, block); }
bool TexteLesen(tovpGebaeude* g, const std::vector<uint8_t>& block, std::string& fehler) {
    return GlobaleTexte().BlockLesen(g, block, fehler);
}

void TexteMalen(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag) {
    tkvAlleTexte& texte = GlobaleTexte();
    for (int32_t i = 0; i < texte.Count; ++i)
        if (tkvText* t = texte.Text(i); t && t->dasGeschoss() == geschoss)
            t->MaleMitAbbildung(dc.DC(), auftrag.Abbildung, (PlanMalModus(auftrag, geschoss) & kPlanMalenBlass) != 0,
                                auftrag.AufBildschirm);
}

}  // namespace textsammlungen_intern

namespace tsi = textsammlungen_intern;

bool tkvText::inSpeicherSchreiben(tSpeicherCursor& c) {
    uint8_t s[TextRecordGroesse] = {};
    FeldLSetzen(s, 0, TextRecordGroesse);
    TextPropsSchreiben(dieTextProps, s + 4);
    FeldSSetzen(s, 72, derAnker.x);
    FeldSSetzen(s, 76, derAnker.y);
    if (tkvEinGeschoss* g = dasGeschoss()) GeschossReferenzSchreiben(s, 80, g->dieGeschossID);
    FeldLSetzen(s, 85, static_cast<int32_t>(derText.size()));
    FeldLSetzen(s, 89, mitGebaeudeDrehen ? 1 : 0);
    FeldLSetzen(s, 93, EID.id);
    FeldSSetzen(s, 97, derFreieWinkel);
    s[101] = vonHandVerschoben;
    return InSpeicherKopieren(c, s, TextRecordGroesse) && TextInSpeicherKopieren(c, derText.c_str());
}

tkvText* tkvText::AusSpeicher(tkvAlleTexte* sammlung, tSpeicherCursor& c, tovpGebaeude* gebaeude, std::string& fehler) {
    uint8_t s[TextRecordGroesse] = {};
    FeldLSetzen(s, 89, 1);   // a short record follows its building
    if (!BlockAusSpeicherKopieren(s, c, TextRecordMindestens, TextRecordGroesse)) {
        fehler = "Beschriftung: Abbild zu kurz oder abgeschnitten";
        return nullptr;
    }
    const int32_t laenge = FeldL(s, 85);
    if (laenge < 0 || static_cast<size_t>(laenge) >= c.Rest() || c.Hier()[laenge] != 0) {
        fehler = "Beschriftung: Text passt nicht in den Block";
        return nullptr;
    }
    const std::string text(reinterpret_cast<const char*>(c.Hier()), static_cast<size_t>(laenge));
    c.Pos += static_cast<size_t>(laenge) + 1;
    tTextProps props;
    TextPropsLesen(s + 4, props);
    tkvEinGeschoss* g = gebaeude ? gebaeude->GeschossMitID(GeschossReferenzLesen(s, 80)) : nullptr;
    tkvText* t = CreateMitWinkel(sammlung, props, {FeldS(s, 72), FeldS(s, 76)}, text.c_str(), g, FeldL(s, 89) != 0,
                                 FeldS(s, 97));
    if (const int32_t id = FeldL(s, 93)) t->EIDUebernehmen(id);
    return t;
}

// ---- collections ----------------------------------------------------------------------------------

tkvAlleTexte::tkvAlleTexte() : tGlobaleSammlung(true, 20, 10, tsi::kAlleLoeschenText) {}

tkvText* tkvAlleTexte::Text(int32_t i) const { return dynamic_cast<tkvText*>(static_cast<TBPObject*>(At(i))); }

void tkvAlleTexte::Insert(void* item) {
    tGlobaleSammlung::Insert(item);
    if (auto* t = dynamic_cast<tkvText*>(static_cast<TBPObject*>(item))) t->meineSammlung = this;
}

std::vector<tkvText*> tkvAlleTexte::TexteDesGebaeudes(tovpGebaeude* gebaeude) const {
    return ElementeDesGebaeudes<tkvText>(*this, gebaeude);
}

bool tkvAlleTexte::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    const std::vector<tkvText*> texte = TexteDesGebaeudes(gebaeude);
    return SammlungsblockSchreiben({texte.begin(), texte.end()}, tBlockkopfFeld::Version, block);
}

bool tkvAlleTexte::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    return SammlungsblockLesen(
        block, tBlockkopfFeld::Version, "Beschriftungen",
        [&](tSpeicherCursor& c, std::string& grund) -> tkvSelektierbares* {
            return tkvText::AusSpeicher(this, c, gebaeude, grund);
        },
        [&](tkvSelektierbares* e) { Insert(e); }, fehler);
}

tkvAlleTexte& GlobaleTexte() {
    static tkvAlleTexte texte;
    return texte;
}

void AlleGlobalenTexteFreigeben() { GlobaleTexte().FreeAll(); }

tTextVorgaben& TextVorgaben() {
    static tTextVorgaben vorgaben = [] {
        tTextVorgaben v;
        v.Schrift = StandardMassSchrift();
        v.Schrift.Schrift.lfHeight = -12;
        v.Schrift.Schrift.lfOutPrecision = OUT_TT_PRECIS;   // TrueType: quarter turns allowed
        return v;
    }();
    return vorgaben;
}

void TextbloeckeAnmelden() {
    PlanSchichtAnmelden(&tsi::TexteMalen);
    tElementbildArt texte;
    texte.Schreiben = &tsi::TexteSchreiben;
    texte.Lesen = &tsi::TexteLesen;
    ElementbildArtAnmelden(kArtTexte, texte);
    // Texts refer to storeys: they go with the project that is closed (a key that is no chunk id).
    tProjektbildArt leeren;
    leeren.Leeren = &AlleGlobalenTexteFreigeben;
    ProjektbildArtAnmelden(kArtTexte + 1, leeren);
}
