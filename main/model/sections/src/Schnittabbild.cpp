// The memory image of a section: a 371-byte header, the part table, the three names, the two end
// labels, then the blocks this program keeps as read (annotations, view frames, scale bars).
#include <cstring>

#include "AlleSchnitte.h"
#include "Geschoss.h"
#include "Schnitt.h"
#include "Speicherabbild.h"

namespace schnittabbild_intern {

constexpr int32_t kKopf = 371;
constexpr int32_t kKopfMindestens = 275;
constexpr int32_t kVersion = 1;
constexpr int32_t kKleinsterLinienstil = 0, kGroessterLinienstil = 1000;

// Header slots of the kept blocks, in the order of tSchnittBewahrtes::Felder: sizes of helper
// lines, dimensions, texts; frame count and bytes; extended helper lines, height marks, angle
// dimensions; 2D element count and size, group count and size, scale bar count and size.
constexpr size_t kBewahrteFelder[14] = {251, 255, 259, 263, 267, 271, 275, 287, 347, 351, 355, 359, 363, 367};
// Which of them are byte sizes of blocks that follow (the others are counts).
constexpr bool kIstGroesse[14] = {true, true, true, false, true, true, true, true, false, true, false, true, false, true};

int32_t BewahrteBytes(const std::array<int32_t, 14>& felder, bool mitErweitert) {
    int64_t summe = 0;
    for (size_t i = 0; i < 14; ++i) {
        if (!kIstGroesse[i] || (kBewahrteFelder[i] == 271 && !mitErweitert)) continue;
        if (felder[i] < 0) return -1;
        summe += felder[i];
    }
    return summe > INT32_MAX ? -1 : static_cast<int32_t>(summe);
}

int32_t NamenBytes(const tSchnittBezeichnung& b) {
    return static_cast<int32_t>(b.derName.size() + b.dieLinkeBezeichnung.size() + b.dieRechteBezeichnung.size()) + 3;
}

tLinienstil StilGeprueft(const uint8_t* q) {
    tLinienstil s;
    LinienstilLesen(q, s);
    if (s.Art < kKleinsterLinienstil || s.Art > kGroessterLinienstil) s = tLinienstil{};
    return s;
}

// A zero-terminated text that must end inside the cursor's rest.
bool TextLesen(tSpeicherCursor& c, std::string& text) {
    const uint8_t* p = c.Hier();
    if (!p) return false;
    const void* null = std::memchr(p, 0, c.Rest());
    if (!null) return false;
    const size_t n = static_cast<size_t>(static_cast<const uint8_t*>(null) - p);
    text.assign(reinterpret_cast<const char*>(p), n);
    c.Pos += n + 1;
    return true;
}

// A sub-cursor over the next n bytes, and the outer one moved past them.
bool Abschnitt(tSpeicherCursor& c, int32_t n, tSpeicherCursor& teil) {
    if (n < 0 || static_cast<size_t>(n) > c.Rest()) return false;
    teil = tSpeicherCursor::Lesen(c.Hier(), static_cast<size_t>(n));
    c.Pos += static_cast<size_t>(n);
    return true;
}

}  // namespace schnittabbild_intern

namespace sai = schnittabbild_intern;

int32_t tovpSchnitt::nBytesZumSpeichern() {
    return sai::kKopf + 8 * static_cast<int32_t>(dieTeilEnden.size()) + sai::NamenBytes(dieBezeichnung) +
           derEndTitel->nBytesAbbild() + derAnfangsTitel->nBytesAbbild() + static_cast<int32_t>(dasBewahrte.Bytes.size());
}

bool tovpSchnitt::inSpeicherSchreiben(tSpeicherCursor& cursor) {
    const int32_t n = static_cast<int32_t>(dieTeilEnden.size());
    uint8_t k[sai::kKopf] = {};
    FeldLSetzen(k, 0, sai::kKopf);
    FeldLSetzen(k, 4, nBytesZumSpeichern());
    FeldLSetzen(k, 8, sai::kVersion);
    SchnittEinstellungenSchreiben(dieEinstellungen, k + 12);
    FeldSSetzen(k, 84, dieEinstellungen.derAnfang.x);
    FeldSSetzen(k, 88, dieEinstellungen.derAnfang.y);
    FeldSSetzen(k, 92, dieEinstellungen.dasEnde.x);
    FeldSSetzen(k, 96, dieEinstellungen.dasEnde.y);
    FeldLSetzen(k, 100, dasGeschoss() ? dasGeschoss()->dieGeschossID : 0);
    FeldLSetzen(k, 104, dieEinstellungen.RechteBezeichnungZeigen ? 1 : 0);
    FeldLSetzen(k, 108, dieEinstellungen.LinkeBezeichnungZeigen ? 1 : 0);
    FeldLSetzen(k, 112, derEndTitel->vonHandPlaziert);
    FeldLSetzen(k, 116, derAnfangsTitel->vonHandPlaziert);
    std::memcpy(k + 120, dasSchnittMaterial, sizeof dasSchnittMaterial);
    std::memcpy(k + 184, dieSchnittTexturProps, sizeof dieSchnittTexturProps);
    FeldLSetzen(k, 231, n);
    FeldLSetzen(k, 235, 8 * n);
    FeldLSetzen(k, 239, sai::NamenBytes(dieBezeichnung));
    FeldLSetzen(k, 243, derEndTitel->nBytesAbbild());
    FeldLSetzen(k, 247, derAnfangsTitel->nBytesAbbild());
    for (size_t i = 0; i < 14; ++i) FeldLSetzen(k, sai::kBewahrteFelder[i], dasBewahrte.Felder[i]);
    FeldLSetzen(k, 279, dieEinstellungen.SofortAktualisieren ? 1 : 0);
    FeldLSetzen(k, 283, EID.id);
    FeldSSetzen(k, 291, derEndTitel->derFreieWinkel);
    FeldSSetzen(k, 295, derAnfangsTitel->derFreieWinkel);
    FeldLSetzen(k, 299, dieVariantenNr);
    LinienstilSchreiben(dieEinstellungen.derKnicklinienstil, k + 303);
    LinienstilSchreiben(dieEinstellungen.derSchnittlinienstil, k + 323);
    FeldLSetzen(k, 343, dieEinstellungen.GesamterSchnitt ? 1 : 0);

    tSpeicherCursor c = cursor;
    bool ok = InSpeicherKopieren(c, k, sai::kKopf);
    for (float p : dieTeilEnden) ok = ok && SchreibeS(c, p);
    for (float v : dieTeilVersaetze) ok = ok && SchreibeS(c, v);
    ok = ok && TextInSpeicherKopieren(c, dieBezeichnung.derName.c_str()) &&
         TextInSpeicherKopieren(c, dieBezeichnung.dieLinkeBezeichnung.c_str()) &&
         TextInSpeicherKopieren(c, dieBezeichnung.dieRechteBezeichnung.c_str()) && derEndTitel->inSpeicherSchreiben(c) &&
         derAnfangsTitel->inSpeicherSchreiben(c) &&
         InSpeicherKopieren(c, dasBewahrte.Bytes.data(), static_cast<int32_t>(dasBewahrte.Bytes.size()));
    return ok && BlockUeberspringen(cursor);
}

tovpSchnitt* tovpSchnitt::AusSpeicher(tovpAlleSchnitte* wirAlle, tovpGebaeude* gebaeude, tSpeicherCursor& cursor,
                                      std::string& fehler) {
    // Defaults for older, shorter headers: both line styles {1, 0.18, black}, the whole section
    // shown, no variant.
    uint8_t k[sai::kKopf] = {};
    FeldLSetzen(k, 299, -1);
    LinienstilSchreiben(tLinienstil{}, k + 303);
    LinienstilSchreiben(tLinienstil{}, k + 323);
    FeldLSetzen(k, 343, 1);
    tSpeicherCursor c = cursor;
    const size_t start = c.Pos;
    if (!BlockAusSpeicherKopieren(k, c, sai::kKopfMindestens, sai::kKopf)) {
        fehler = "Schnitt: Kopf zu kurz oder abgeschnitten";
        return nullptr;
    }
    tSpeicherCursor bild;
    {
        tSpeicherCursor ganz = cursor;
        const int32_t gesamt = FeldL(k, 4);
        if (gesamt < FeldL(k, 0) || !sai::Abschnitt(ganz, gesamt, bild)) {
            fehler = "Schnitt: Abbild passt nicht in den Block";
            return nullptr;
        }
        bild.Pos = c.Pos - start;
    }
    const int32_t n = FeldL(k, 231);
    std::vector<float> positionen, versaetze;
    if (n < 1 || FeldL(k, 235) != 8 * n || static_cast<size_t>(n) > bild.Rest() / 8) {
        fehler = "Schnitt: Teiltabelle passt nicht";
        return nullptr;
    }
    for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t i = 0; i < n; ++i) {
            float w = 0;
            LeseS(bild, w);
            (pass ? versaetze : positionen).push_back(w);
        }
    tSchnittBezeichnung b;
    if (!sai::TextLesen(bild, b.derName) || !sai::TextLesen(bild, b.dieLinkeBezeichnung) ||
        !sai::TextLesen(bild, b.dieRechteBezeichnung)) {
        fehler = "Schnitt: Bezeichnungen passen nicht";
        return nullptr;
    }
    tSpeicherCursor endTitel, anfangsTitel;
    if (!sai::Abschnitt(bild, FeldL(k, 243), endTitel) || !sai::Abschnitt(bild, FeldL(k, 247), anfangsTitel)) {
        fehler = "Schnitt: Bezeichnungstexte passen nicht";
        return nullptr;
    }

    tSchnittEinstellungen e;
    SchnittEinstellungenLesen(k + 12, e);
    e.derKnicklinienstil = sai::StilGeprueft(k + 303);
    e.derSchnittlinienstil = sai::StilGeprueft(k + 323);
    e.derAnfang = {FeldS(k, 84), FeldS(k, 88)};
    e.dasEnde = {FeldS(k, 92), FeldS(k, 96)};
    e.RechteBezeichnungZeigen = FeldL(k, 104) != 0;
    e.LinkeBezeichnungZeigen = FeldL(k, 108) != 0;
    e.SofortAktualisieren = FeldL(k, 279) != 0;
    e.GesamterSchnitt = FeldL(k, 343) != 0;
    tkvEinGeschoss* g = gebaeude ? gebaeude->GeschossMitID(FeldL(k, 100)) : nullptr;
    if (!g && gebaeude && gebaeude->Count() > 0) g = gebaeude->Geschoss(0);

    tovpSchnitt* s = nullptr;
    try {
        s = new tovpSchnitt(wirAlle, g, e, b, n == 1 ? 0 : n, positionen.data(), versaetze.data());
    } catch (...) {
        fehler = "Schnitt: Schnittlinie zu kurz";
        return nullptr;
    }
    std::memcpy(s->dasSchnittMaterial, k + 120, sizeof s->dasSchnittMaterial);
    std::memcpy(s->dieSchnittTexturProps, k + 184, sizeof s->dieSchnittTexturProps);
    s->derEndTitel->AusSpeicherInitialisieren(endTitel, static_cast<uint8_t>(FeldL(k, 112) != 0));
    s->derAnfangsTitel->AusSpeicherInitialisieren(anfangsTitel, static_cast<uint8_t>(FeldL(k, 116) != 0));
    s->derEndTitel->derFreieWinkel = FeldS(k, 291);
    s->derAnfangsTitel->derFreieWinkel = FeldS(k, 295);
    s->dieVariantenNr = FeldL(k, 299);

    // The rest is kept whole when its stored sizes fit; an image of version 0 has no extended
    // helper lines.
    std::array<int32_t, 14> felder{};
    for (size_t i = 0; i < 14; ++i) felder[i] = FeldL(k, sai::kBewahrteFelder[i]);
    if (FeldL(k, 8) < 1) felder[5] = 0;
    const int32_t rest = sai::BewahrteBytes(felder, true);
    if (rest >= 0 && static_cast<size_t>(rest) <= bild.Rest()) {
        s->dasBewahrte.Felder = felder;
        s->dasBewahrte.Bytes.assign(bild.Hier(), bild.Hier() + rest);
    }
    if (const int32_t id = FeldL(k, 283)) s->EIDUebernehmen(id);
    cursor.Pos += bild.Groesse;
    return s;
}

// ---- the building block -------------------------------------------------------------------------

bool tovpAlleSchnitte::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    block.clear();
    const std::vector<tovpSchnitt*> schnitte = DesGebaeudes(gebaeude);
    if (schnitte.empty()) return true;
    int64_t groesse = kSchnittBlockKopf;
    for (tovpSchnitt* s : schnitte) groesse += s->nBytesZumSpeichern();
    if (groesse > INT32_MAX) return false;
    block.assign(static_cast<size_t>(groesse), 0);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
    bool ok = SchreibeL(c, kSchnittBlockKopf) && SchreibeL(c, static_cast<int32_t>(groesse)) && SchreibeL(c, 0) &&
              SchreibeL(c, static_cast<int32_t>(schnitte.size()));
    for (tovpSchnitt* s : schnitte) ok = ok && s->inSpeicherSchreiben(c);
    if (!ok) block.clear();
    return ok;
}

bool tovpAlleSchnitte::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    if (block.empty()) return true;
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    uint8_t kopf[kSchnittBlockKopf] = {};
    if (!BlockAusSpeicherKopieren(kopf, c, kSchnittBlockKopf, kSchnittBlockKopf)) {
        fehler = "Schnitte: Kopf beschädigt";
        return false;
    }
    const int32_t anzahl = FeldL(kopf, 12);
    if (anzahl < 0) {
        fehler = "Schnitte: Anzahl beschädigt";
        return false;
    }
    // A section that cannot be read is left out; one whose image does not fit ends the block.
    for (int32_t i = 0; i < anzahl && c.Rest() > 0; ++i) {
        const size_t vorher = c.Pos;
        std::string grund;
        tovpSchnitt* s = tovpSchnitt::AusSpeicher(this, gebaeude, c, grund);
        if (s) Insert(static_cast<TBPObject*>(s));
        else fehler = grund;
        if (c.Pos == vorher && !BlockUeberspringen(c)) break;
    }
    return true;
}
