// Chimneys: flue symbols, element, memory image, collection and the program-wide settings.
#include "Schornstein.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Geschoss.h"
#include "Speicherabbild.h"
#include "Windowshilfen.h"

namespace schornstein_intern {

constexpr float kPi = 3.14159265358979f;
// The built-in sizes: width, depth.
constexpr float kStandardmasse[kEingebauteKamintypen][2] = {{0.36f, 0.36f}, {0.50f, 0.36f}, {0.76f, 0.36f}, {0.88f, 0.40f}};

struct tKaminVorgaben {
    tSchornsteindaten Typen[kEingebauteKamintypen];
    int32_t Typ = 0;
    tLiniendaten Linie;
    bool Geladen = false;
};
tKaminVorgaben& Vorgaben() {
    static tKaminVorgaben v;
    if (!v.Geladen) {
        v.Geladen = true;
        KaminStandardsLaden();
    }
    return v;
}


// A variable part of a chimney-file image: n bytes (0: none) copied out and stepped over.
bool TeilLesen(tSpeicherCursor& c, int32_t n, std::vector<uint8_t>& ziel) {
    if (n < 0 || static_cast<size_t>(n) > c.Rest()) return false;
    ziel.assign(c.Hier(), c.Hier() + n);
    c.Pos += static_cast<size_t>(n);
    return true;
}
// A stored text of length + 1 bytes; its last byte must be the terminating 0.
bool TextTeilLesen(tSpeicherCursor& c, int32_t n, std::string& text) {
    std::vector<uint8_t> b;
    if (!TeilLesen(c, n, b)) return false;
    if (b.empty()) return true;
    if (b.back() != 0) return false;
    text.assign(b.begin(), b.end() - 1);
    return true;
}

}  // namespace schornstein_intern

namespace sci = schornstein_intern;

tKaminSymbole KaminSymbole(int32_t typ, float b, float d) {
    tKaminSymbole s;
    switch (typ) {
        case 0: s.Zuege.push_back({{0, 0}, std::min(b, d) / 2 * 14 / 36}); break;
        case 1:
            s.Zuege.push_back({{-0.18f * b, 0}, std::min(0.28f * b, 14.0f / 36 * d) / 2});
            s.Schaechte.push_back({{0.24f * b, 0}, 0.1f * b, 11.0f / 36 * d});
            break;
        case 2: {
            const float x = 21.5f / 76 * b, r = std::min(14.0f / 76 * b, 14.0f / 36 * d) / 2;
            s.Zuege.push_back({{-x, 0}, r});
            s.Zuege.push_back({{x, 0}, r});
            s.Schaechte.push_back({{0, 0}, 5.0f / 76 * b, 11.0f / 36 * d});
            break;
        }
        case 3: {
            const float r = std::min(20.0f / 76 * b, 20.0f / 36 * d) / 2;
            s.Zuege.push_back({{0.25f * b, 0}, r});
            s.Zuege.push_back({{-0.25f * b, -r / 3}, 2 * r / 3});
            s.Schaechte.push_back({{-0.25f * b, r + r / 6}, r, r / 3});
            break;
        }
        default: break;
    }
    return s;
}

// ---- element ---------------------------------------------------------------------------------------------

tovSchornstein::tovSchornstein(const tSchornsteindaten& daten, const tV2& ort, tkvEinGeschoss* geschoss,
                               const tLiniendaten& linie, tSchornsteinSammlung* sammlung)
    : tovGebautes(SchornsteinTypeInfo, geschoss, sammlung), dieDaten(daten), dieOriginalDaten(daten) {
    // Without chimney definition files every type beyond the built-in ones is taken as 0.
    if (dieDaten.Typ < 0 || dieDaten.Typ >= kEingebauteKamintypen) dieDaten.Typ = 0;
    dieLinie = linie;
    derOrt = ort;
    AnNeuePropsAnpassen(false);
}

tkvSelektierbares* tovSchornstein::KopieVonElement(void* geschoss) {
    auto* k = new tovSchornstein(dieDaten, derOrt, static_cast<tkvEinGeschoss*>(geschoss), dieLinie,
                                 static_cast<tSchornsteinSammlung*>(meineSammlung));
    k->Materialindex = Materialindex;
    k->derBauteiltyp = derBauteiltyp;
    k->BauteiltypAngewandt = BauteiltypAngewandt;
    return k;
}

void tovSchornstein::SymbolMalen(HDC dc, const tWeltAbbildung& a, const tV2& ort, float winkel, bool selektiert,
                                 bool grau) {
    HGDIOBJ alterPinsel = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    const float c = std::cos(winkel), s = std::sin(winkel);
    auto bild = [&](float lx, float ly) {
        int32_t x = 0, y = 0;
        a.WeltZuBild({ort.x + lx * c - ly * s, ort.y + lx * s + ly * c}, x, y);
        return POINT{x, y};
    };
    auto rechteck = [&](const tV2& m, float hx, float hy) {
        const POINT p[4] = {bild(m.x - hx, m.y - hy), bild(m.x + hx, m.y - hy), bild(m.x + hx, m.y + hy),
                            bild(m.x - hx, m.y + hy)};
        ::Polygon(dc, p, 4);
    };
    // The outline with the pen the caller selected.
    rechteck({0, 0}, dieDaten.Breite / 2, dieDaten.Dicke / 2);
    // The flues: the marking pen when selected, else the line colour (pale when greyed).
    COLORREF farbe = FarbeAusRGB(dieLinie.Farbe);
    if (grau) farbe = AufgehellteFarbe(farbe);
    HPEN zugStift = selektiert ? nullptr : ::CreatePen(PS_SOLID, 0, farbe);
    HGDIOBJ alterStift = zugStift ? ::SelectObject(dc, zugStift) : nullptr;
    LOGPEN lp{};
    const COLORREF aktuell = ::GetObjectA(::GetCurrentObject(dc, OBJ_PEN), sizeof lp, &lp) ? lp.lopnColor : RGB(0, 0, 0);
    HPEN dick = ::CreatePen(PS_SOLID, 3, aktuell);
    const float pixel = std::fabs(a.sx);
    auto kreis = [&](const tV2& m, float r) {
        const POINT p = bild(m.x, m.y);
        const int ri = static_cast<int>(std::lround(r * pixel));
        ::Ellipse(dc, p.x - ri, p.y - ri, p.x + ri + 1, p.y + ri + 1);
    };
    const tKaminSymbole sym = KaminSymbole(dieDaten.Typ, dieDaten.Breite, dieDaten.Dicke);
    for (const tKaminZug& z : sym.Zuege) {
        HGDIOBJ vorher = ::SelectObject(dc, dick);
        kreis(z.Mitte, z.Radius);
        ::SelectObject(dc, vorher);
        kreis(z.Mitte, z.Radius * 20 / 14);
    }
    for (const tKaminSchacht& sch : sym.Schaechte) rechteck(sch.Mitte, sch.HalbX, sch.HalbY);
    ::DeleteObject(dick);
    if (zugStift) {
        ::SelectObject(dc, alterStift);
        ::DeleteObject(zugStift);
    }
    ::SelectObject(dc, alterPinsel);
}

// ---- memory image -----------------------------------------------------------------------------------------

int32_t tovSchornstein::nBytesZumSpeichern() { return kSchornsteinbildGroesse + nByteFuerPositionsbezeichnung(); }

bool tovSchornstein::inSpeicherSchreiben(tSpeicherCursor& c) {
    uint8_t b[kSchornsteinbildGroesse] = {};
    uint8_t satz[kGebautesDatenGroesse];
    FeldLSetzen(b, 0, kSchornsteinbildGroesse);
    FeldLSetzen(b, 4, 1);
    tkvEinGeschoss* g = dasGeschoss();
    FeldLSetzen(b, 8, g ? g->dieGeschossID : 0);
    FeldSSetzen(b, 12, derOrt.x);
    FeldSSetzen(b, 16, derOrt.y);
    GebautesDatenSchreiben(dieDaten, satz);
    std::memcpy(b + 20, satz, 68);
    b[41] = 1;
    FeldLSetzen(b, 88, EID.id);
    FeldLSetzen(b, 96, Materialindex);
    FeldLSetzen(b, 100, dieDaten.Licht ? 1 : 0);
    FeldSSetzen(b, 104, dieDaten.Abtastdichte);
    FeldLSetzen(b, 124, nByteFuerPositionsbezeichnung());
    LiniendatenSchreiben(dieLinie, b + 152);
    FeldLSetzen(b, 172, derBauteiltyp);
    b[176] = BauteiltypAngewandt ? 1 : 0;
    GebautesDatenSchreiben(dieOriginalDaten, satz);
    std::memcpy(b + 177, satz, 68);
    return InSpeicherKopieren(c, b, kSchornsteinbildGroesse) && PositionsbezeichnungInSpeicher(c);
}

tovSchornstein* tovSchornstein::AusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, tkvEinGeschoss* geschoss,
                                            tSchornsteinSammlung* sammlung, std::string& fehler) {
    uint8_t b[kSchornsteinbildGroesse] = {};
    if (c.Rest() < 8) {
        fehler = "Schornstein: Bild zu kurz";
        return nullptr;
    }
    const int32_t groesse = FeldL(c.Hier(), 0), version = FeldL(c.Hier(), 4);
    const bool alt = groesse == kSchornsteinbildAlt && version == 0;
    if (!BlockAusSpeicherKopieren(b, c, alt ? kSchornsteinbildAlt : 88, kSchornsteinbildGroesse)) {
        fehler = "Schornstein: Bild zu kurz";
        return nullptr;
    }
    if (version > 1) {
        fehler = "Schornstein: Version zu gro\xDF (" + std::to_string(version) + " > 1).";
        return nullptr;
    }
    tLiniendaten linie = LiniendatenLesen(b + 152);
    if (groesse < 172 || linie.Linientyp < 1 || linie.Linientyp > 1000) linie = AktuelleKaminLinie();
    if (!geschoss) geschoss = gebaeude ? gebaeude->GeschossMitID(FeldL(b, 8)) : nullptr;
    if (!geschoss) {
        fehler = "Schornstein: Geschoss " + std::to_string(FeldL(b, 8)) + " unbekannt";
        return nullptr;
    }
    tSchornsteindaten d;
    GebautesDatenLesen(b + 20, 68, d);
    if (alt) AlteTexturUebernehmen(b + 41, d);
    d.Licht = FeldL(b, 100) != 0;
    d.Abtastdichte = FeldS(b, 104);
    const int32_t gespeicherterTyp = d.Typ;
    auto* k = new tovSchornstein(d, {FeldS(b, 12), FeldS(b, 16)}, geschoss, linie, sammlung);
    k->Materialindex = FeldL(b, 96);
    bool ok = k->PositionsbezeichnungAusSpeicher(c, FeldL(b, 124));
    if (ok && gespeicherterTyp >= kEingebauteKamintypen) {
        // A chimney-file chimney keeps what its file gave it; the file itself is not among
        // the chimney files of this program.
        k->Kamindatei = 1;
        k->DateiBreite = FeldS(b, 128);
        k->DateiDicke = FeldS(b, 132);
        ok = sci::TextTeilLesen(c, FeldL(b, 148), k->derDateiname) && sci::TextTeilLesen(c, FeldL(b, 140), k->derName) &&
             sci::TeilLesen(c, FeldL(b, 144), k->dieVorschau) && sci::TeilLesen(c, FeldL(b, 136), k->die2DAnsicht);
        k->DateiFehlt = !k->derDateiname.empty();
    }
    if (!ok) {
        delete k;
        fehler = "Schornstein: Positionsbezeichnung oder Dateiteile besch\xE4" "digt";
        return nullptr;
    }
    k->derBauteiltyp = std::max(0, FeldL(b, 172));
    k->BauteiltypAngewandt = b[176] != 0;
    if (groesse >= kSchornsteinbildGroesse) GebautesDatenLesen(b + 177, 68, k->dieOriginalDaten);
    k->EIDUebernehmen(FeldL(b, 88));
    return k;
}

// ---- collection ------------------------------------------------------------------------------------------

tovSchornstein* tSchornsteinSammlung::NeuerSchornstein(tkvEinGeschoss* geschoss, const tV2& p, float winkel) {
    if (!geschoss) return nullptr;
    tSchornsteindaten d = AktuelleKaminDaten();
    d.Drehung = winkel;
    tovSchornstein* k = nullptr;
    try {
        k = new tovSchornstein(d, p, geschoss, AktuelleKaminLinie(), this);
    } catch (...) {
        return nullptr;
    }
    return NeuesEinfuegen(k) ? k : nullptr;
}

bool tSchornsteinSammlung::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    return tGebautesSammlung::BlockLesen(block, "Schornsteine", [&](tSpeicherCursor& c, std::string& grund) -> tovGebautes* {
        return tovSchornstein::AusSpeicher(c, gebaeude, nullptr, this, grund);
    }, fehler);
}

tSchornsteinSammlung& AlleSchornsteine() {
    static tSchornsteinSammlung s;
    return s;
}

// ---- program-wide settings -------------------------------------------------------------------------------

void KaminStandardsLaden() {
    sci::tKaminVorgaben* v = &sci::Vorgaben();
    for (int32_t t = 0; t < kEingebauteKamintypen; ++t) {
        tSchornsteindaten d;
        d.Typ = t;
        d.BisZurDecke = 1;
        GebautesOberflaecheVorgabe(d);
        d.Breite = sci::kStandardmasse[t][0];
        d.Dicke = sci::kStandardmasse[t][1];
        v->Typen[t] = d;
    }
}

tSchornsteindaten& AktuelleKaminDaten() {
    sci::tKaminVorgaben& v = sci::Vorgaben();
    return v.Typen[v.Typ];
}

int32_t AktuellerKamintyp() { return sci::Vorgaben().Typ; }

void AktuellerKamintypSetzen(int32_t typ) {
    if (typ >= 0 && typ < kEingebauteKamintypen) sci::Vorgaben().Typ = typ;
}

tLiniendaten& AktuelleKaminLinie() { return sci::Vorgaben().Linie; }

void KaminStandardsInSpeicher(std::vector<uint8_t>& block) {
    block.assign(kKaminStandardsGroesse, 0);
    FeldLSetzen(block.data(), 0, 16);
    FeldLSetzen(block.data(), 4, 0);
    FeldLSetzen(block.data(), 8, kEingebauteKamintypen);
    FeldLSetzen(block.data(), 12, 68);
    uint8_t satz[kGebautesDatenGroesse];
    for (size_t t = 0; t < kEingebauteKamintypen; ++t) {
        GebautesDatenSchreiben(sci::Vorgaben().Typen[t], satz);
        std::memcpy(block.data() + 16 + 68 * t, satz, 68);
    }
}

bool KaminStandardsAusSpeicher(const std::vector<uint8_t>& block, bool uebernehmen, std::string& fehler) {
    if (block.size() < 16 || FeldL(block.data(), 0) < 16 || FeldL(block.data(), 4) != 0) {
        fehler = "Schornsteinvorgaben: Kopf besch\xE4" "digt";
        return false;
    }
    const size_t kopf = static_cast<size_t>(FeldL(block.data(), 0));
    const int32_t anzahl = FeldL(block.data(), 8);
    if (anzahl < 0 || kopf > block.size() || static_cast<size_t>(anzahl) * 68 > block.size() - kopf) {
        fehler = "Schornsteinvorgaben: zu kurz";
        return false;
    }
    if (!uebernehmen) return true;
    for (int32_t i = 0; i < anzahl; ++i) {
        const uint8_t* satz = block.data() + kopf + 68 * static_cast<size_t>(i);
        const int32_t typ = FeldL(satz, 0);
        if (typ >= 0 && typ < kEingebauteKamintypen) GebautesDatenLesen(satz, 68, sci::Vorgaben().Typen[typ]);
    }
    return true;
}
