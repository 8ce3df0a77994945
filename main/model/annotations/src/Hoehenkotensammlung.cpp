// The stored form of height marks, their collection and its block in the project file.
//
// Mark record (135 bytes): 0 size | 4 size of the whole image | 8 storey id | 12 kind | 16 text
// above | 20 text properties 68 | 88 label follows | 92 point | 100 line end | 108 level-text
// anchor | 116 text angle | 120 section mark | 121 125 129 length + 1 of the additional texts 1,
// 2 and free (0: none) | 133 "[NN]" computed | 134 decimals; then those texts with their zeros.
#include <cmath>
#include <cstring>

#include "Bildarten.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "Hoehenkoten.h"
#include "Planzeichnen.h"
#include "Sammlungsblock.h"
#include "Weltbetrachter.h"

namespace hoehenkotensammlung_intern {

constexpr int32_t kAlleLoeschenText = 17062;   // "Alle Höhenkoten löschen"
constexpr float kZweiPi = 6.2831853f;

bool KotenSchreiben(tovpGebaeude* g, std::vector<uint8_t>& block) { return AlleHoehenkoten().BlockSchreiben(g, block); }
bool KotenLesen(tovpGebaeude* g, const std::vector<uint8_t>& block, std::string& fehler) {
    return AlleHoehenkoten().BlockLesen(g, block, fehler);
}

void KotenMalen(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag) {
    tAlleHoehenkoten& koten = AlleHoehenkoten();
    const bool blass = (PlanMalModus(auftrag, geschoss) & kPlanMalenBlass) != 0;
    for (int32_t i = 0; i < koten.Count; ++i)
        if (tovpHoehenkote* k = koten.Kote(i); k && k->dasGeschoss() == geschoss)
            k->MaleMitAbbildung(dc.DC(), auftrag.Abbildung, blass);
}

// Length + 1 of an additional text, 0 when the mark has none.
int32_t TextFeld(const tKotenZusatzText* t) { return t ? static_cast<int32_t>(t->derText.size()) + 1 : 0; }

// Reads a stored additional text of the given length + 1 (0: none).
bool ZusatztextLesen(tSpeicherCursor& c, int32_t feld, std::string& text, bool& vorhanden) {
    vorhanden = feld > 0;
    if (!vorhanden) return true;
    if (static_cast<size_t>(feld) > c.Rest() || c.Hier()[feld - 1] != 0) return false;
    text.assign(reinterpret_cast<const char*>(c.Hier()), static_cast<size_t>(feld - 1));
    c.Pos += static_cast<size_t>(feld);
    return true;
}

}  // namespace hoehenkotensammlung_intern

namespace hks = hoehenkotensammlung_intern;

int32_t tovpHoehenkote::nBytesZumSpeichern() {
    return KoteRecordGroesse + hks::TextFeld(derZusatzText1.get()) + hks::TextFeld(derZusatzText2.get()) +
           hks::TextFeld(derZusatzTextFrei.get());
}

bool tovpHoehenkote::inSpeicherSchreiben(tSpeicherCursor& c) {
    uint8_t s[KoteRecordGroesse] = {};
    FeldLSetzen(s, 0, KoteRecordGroesse);
    FeldLSetzen(s, 4, nBytesZumSpeichern());
    tkvEinGeschoss* g = dasGeschoss();
    FeldLSetzen(s, 8, g ? g->dieGeschossID : 0);
    FeldLSetzen(s, 12, dieProps.Art);
    FeldLSetzen(s, 16, dieProps.TextOben ? 1 : 0);
    TextPropsSchreiben(dieProps.Text, s + 20);
    FeldLSetzen(s, 88, dieProps.BeschriftungFolgt ? 1 : 0);
    FeldSSetzen(s, 92, dieProps.Punkt.x);
    FeldSSetzen(s, 96, dieProps.Punkt.y);
    FeldSSetzen(s, 100, dieProps.Linienende.x);
    FeldSSetzen(s, 104, dieProps.Linienende.y);
    const tV2 anker = derKotentext ? derKotentext->derAnker : dieProps.Punkt;
    FeldSSetzen(s, 108, anker.x);
    FeldSSetzen(s, 112, anker.y);
    FeldSSetzen(s, 116, dieProps.Textwinkel);
    s[120] = istSchnittkote;
    const tKotenZusatzText* texte[3] = {derZusatzText1.get(), derZusatzText2.get(), derZusatzTextFrei.get()};
    for (int i = 0; i < 3; ++i) FeldLSetzen(s, 121 + 4 * static_cast<size_t>(i), hks::TextFeld(texte[i]));
    s[133] = NNWertBerechnen;
    s[134] = dieProps.Nachkommastellen;
    bool ok = InSpeicherKopieren(c, s, KoteRecordGroesse);
    for (const tKotenZusatzText* t : texte)
        if (t) ok = ok && TextInSpeicherKopieren(c, t->derText.c_str());
    return ok;
}

tovpHoehenkote* tovpHoehenkote::AusSpeicher(tAlleHoehenkoten* sammlung, tSpeicherCursor& c, tovpGebaeude* gebaeude,
                                            std::string& fehler) {
    const size_t anfang = c.Pos;
    int32_t ganz = 0;
    {
        tSpeicherCursor probe = c;
        probe.Pos += 4;
        if (!LeseL(probe, ganz) || ganz < KoteRecordMindestens || static_cast<size_t>(ganz) > c.Rest()) {
            fehler = "H\xF6henkote: Abbild zu kurz oder abgeschnitten";
            return nullptr;
        }
    }
    uint8_t s[KoteRecordGroesse] = {};
    s[134] = 3;
    if (!BlockAusSpeicherKopieren(s, c, KoteRecordMindestens, KoteRecordGroesse)) {
        fehler = "H\xF6henkote: Abbild zu kurz oder abgeschnitten";
        c.Pos = anfang + static_cast<size_t>(ganz);
        return nullptr;
    }
    std::string texte[3];
    bool vorhanden[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!hks::ZusatztextLesen(c, FeldL(s, 121 + 4 * static_cast<size_t>(i)), texte[i], vorhanden[i]) ||
            c.Pos > anfang + static_cast<size_t>(ganz)) {
            fehler = "H\xF6henkote: Zusatztext passt nicht in das Abbild";
            c.Pos = anfang + static_cast<size_t>(ganz);
            return nullptr;
        }
    }
    c.Pos = anfang + static_cast<size_t>(ganz);
    tkvEinGeschoss* g = gebaeude ? gebaeude->GeschossMitID(FeldL(s, 8)) : nullptr;
    if (!g) {
        fehler = "H\xF6henkote: Geschoss " + std::to_string(FeldL(s, 8)) + " unbekannt";
        return nullptr;
    }
    tKotenProps p;
    p.Art = static_cast<uint8_t>(std::clamp(FeldL(s, 12), 0, 3));
    p.TextOben = FeldL(s, 16) != 0;
    TextPropsLesen(s + 20, p.Text);
    p.BeschriftungFolgt = FeldL(s, 88) != 0;
    p.Punkt = {FeldS(s, 92), FeldS(s, 96)};
    p.Linienende = {FeldS(s, 100), FeldS(s, 104)};
    p.Textwinkel = FeldS(s, 116);
    if (!(std::fabs(p.Textwinkel) <= hks::kZweiPi)) p.Textwinkel = 0;
    p.Nachkommastellen = s[134];
    const uint8_t nn = NNWertBerechnenVorgabe();
    NNWertBerechnenVorgabe() = s[133];
    auto* k = new tovpHoehenkote(g, false, false, p, sammlung);
    NNWertBerechnenVorgabe() = nn;
    const tV2 anker{FeldS(s, 108), FeldS(s, 112)};
    if (vorhanden[0] || vorhanden[1] || vorhanden[2])
        k->denTextErzeugenEX(anker, texte[0].c_str(), texte[2].c_str(), texte[1].c_str());
    else
        k->denTextErzeugen(anker);
    return k;
}

// ---- the collection -----------------------------------------------------------------------------------

tAlleHoehenkoten::tAlleHoehenkoten() : tGlobaleSammlung(true, 20, 10, hks::kAlleLoeschenText) {}

tovpHoehenkote* tAlleHoehenkoten::Kote(int32_t i) const {
    return dynamic_cast<tovpHoehenkote*>(static_cast<TBPObject*>(At(i)));
}

tovpHoehenkote* tAlleHoehenkoten::NeueKote(tkvEinGeschoss* geschoss, const tKotenProps& props, bool invalidieren) {
    tovpHoehenkote* k = nullptr;
    try {
        k = new tovpHoehenkote(geschoss, false, true, props, this);
        InsertMitUNDO(k);
    } catch (...) {
        delete k;
        return nullptr;
    }
    if (IndexOf(static_cast<TBPObject*>(k)) < 0) {
        delete k;
        return nullptr;
    }
    alleWeltbetrachter().Elementeingefuegt(k, nullptr);
    if (invalidieren) alleWeltbetrachter().ElementInvalidierenEX(k, nullptr);
    return k;
}

std::vector<tovpHoehenkote*> tAlleHoehenkoten::KotenDesGebaeudes(tovpGebaeude* gebaeude) const {
    return ElementeDesGebaeudes<tovpHoehenkote>(*this, gebaeude);
}

bool tAlleHoehenkoten::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    const std::vector<tovpHoehenkote*> koten = KotenDesGebaeudes(gebaeude);
    return SammlungsblockSchreiben({koten.begin(), koten.end()}, tBlockkopfFeld::Groesse, block);
}

bool tAlleHoehenkoten::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    return SammlungsblockLesen(
        block, tBlockkopfFeld::Groesse, "H\xF6henkoten",
        [&](tSpeicherCursor& c, std::string& grund) -> tkvSelektierbares* {
            return tovpHoehenkote::AusSpeicher(this, c, gebaeude, grund);
        },
        [&](tkvSelektierbares* e) { Insert(e); }, fehler);
}

void tAlleHoehenkoten::GeschossVerschieben(tkvEinGeschoss* geschoss) {
    for (int32_t i = 0; i < Count; ++i)
        if (tovpHoehenkote* k = Kote(i); k && (!geschoss || k->dasGeschoss() == geschoss)) k->GeschossVerschieben();
}

tAlleHoehenkoten& AlleHoehenkoten() {
    static tAlleHoehenkoten koten;
    return koten;
}

void AlleHoehenkotenFreigeben() { AlleHoehenkoten().FreeAll(); }

void HoehenkotenAnmelden() {
    PlanSchichtAnmelden(&hks::KotenMalen);
    tElementbildArt koten;
    koten.Schreiben = &hks::KotenSchreiben;
    koten.Lesen = &hks::KotenLesen;
    ElementbildArtAnmelden(kArtHoehenkoten, koten);
    tProjektbildArt leeren;
    leeren.Leeren = &AlleHoehenkotenFreigeben;
    ProjektbildArtAnmelden(kArtHoehenkoten + 1, leeren);
}
