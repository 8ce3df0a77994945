// Supports: record, element, memory image, collection and the program-wide settings.
#include "Stuetze.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Fangkandidaten.h"
#include "Geschoss.h"
#include "Speicherabbild.h"

namespace stuetze_intern {

constexpr float kPi = 3.14159265358979f;
constexpr int32_t kUeberOriginal = 216;   // the original record's place in the image

// A colour component outside 0..1 is taken as 0.
float Farbanteil(float f) { return f >= 0 && f <= 1 ? f : 0; }

struct tStuetzenVorgaben {
    tStuetzendaten Typen[kEingebauteStuetzentypen];
    int32_t Typ = 0;
    tLiniendaten Linie;
    tSchraffurdaten Schraffur;
};
tStuetzenVorgaben& Vorgaben() {
    static tStuetzenVorgaben v;
    return v;
}


}  // namespace stuetze_intern

namespace sti = stuetze_intern;

// ---- record ------------------------------------------------------------------------------------------------

void StuetzendatenSchreiben(const tStuetzendaten& d, uint8_t* z) {
    GebautesDatenSchreiben(d, z);
    for (size_t i = 0; i < 3; ++i) {
        FeldSSetzen(z, 73 + 4 * i, d.Linienfarbe[i]);
        FeldSSetzen(z, 85 + 4 * i, d.Musterfarbe[i]);
    }
    FeldLSetzen(z, 97, d.Fuellmuster);
}

void StuetzendatenLesen(const uint8_t* q, int32_t n, tStuetzendaten& d) {
    uint8_t s[kStuetzendatenGroesse];
    StuetzendatenSchreiben(d, s);
    std::memcpy(s, q, static_cast<size_t>(std::clamp(n, 0, kStuetzendatenGroesse)));
    GebautesDatenLesen(s, kGebautesDatenGroesse, d);
    for (size_t i = 0; i < 3; ++i) {
        d.Linienfarbe[i] = FeldS(s, 73 + 4 * i);
        d.Musterfarbe[i] = FeldS(s, 85 + 4 * i);
    }
    d.Fuellmuster = FeldL(s, 97);
}

// ---- element ---------------------------------------------------------------------------------------------

tovStuetze::tovStuetze(const tStuetzendaten& daten, const tV2& ort, tkvEinGeschoss* geschoss, const tLiniendaten& linie,
                       const tSchraffurdaten& schraffur, tStuetzenSammlung* sammlung)
    : tovGebautes(StuetzeTypeInfo, geschoss, sammlung), dieDaten(daten), dieOriginalDaten(daten), dieSchraffur(schraffur) {
    // Catalogue columns need their catalogue entry, which this program has none of.
    if (dieDaten.Typ < 0 || dieDaten.Typ >= kEingebauteStuetzentypen) throw tStillerAbbruch{};
    dieLinie = linie;
    derOrt = ort;
    AnNeuePropsAnpassen(false);
}

float tovStuetze::Flaeche() {
    const float f = dieDaten.Breite * dieDaten.Dicke;
    return dieDaten.Typ == 0 ? f * sti::kPi / 4 : f;
}

std::array<tV2, 4> tovStuetze::KonturErmitteln() {
    float hb = dieDaten.Breite / 2, hd = dieDaten.Dicke / 2;
    if (dieDaten.Typ == 0) {
        const float f = std::sqrt(sti::kPi) / 2;
        hb *= f;
        hd *= f;
    }
    return {{Platziert({-hb, -hd}), Platziert({hb, -hd}), Platziert({hb, hd}), Platziert({-hb, hd})}};
}

std::vector<tV2> tovStuetze::PolygonBesorgen() {
    std::vector<tV2> p;
    if (dieDaten.Typ == 0) {
        for (int32_t i = 0; i < 22; ++i) {
            const float t = static_cast<float>(i) * 2 * sti::kPi / 22;
            p.push_back(Platziert({dieDaten.Breite / 2 * std::cos(t), dieDaten.Dicke / 2 * std::sin(t)}));
        }
    } else if (dieDaten.Typ == 1) {
        p.assign(dieEcken, dieEcken + 4);
    }
    return p;
}

void tovStuetze::PunktaufPunktfang(const tV2& p) {
    if (dieDaten.Typ != 0) {
        tovGebautes::PunktaufPunktfang(p);
        return;
    }
    // The nearest point of the ellipse, found along the parameter in the local frame.
    const float w = dieDaten.Drehung, c = std::cos(w), s = std::sin(w);
    const tV2 d{p.x - derOrt.x, p.y - derOrt.y};
    const tV2 l{d.x * c + d.y * s, -d.x * s + d.y * c};
    const float a = dieDaten.Breite / 2, b = dieDaten.Dicke / 2;
    float bestT = 0, bestD = 1e30f;
    for (int32_t i = 0; i < 360; ++i) {
        const float t = static_cast<float>(i) * sti::kPi / 180;
        const float dx = a * std::cos(t) - l.x, dy = b * std::sin(t) - l.y;
        if (dx * dx + dy * dy < bestD) bestD = dx * dx + dy * dy, bestT = t;
    }
    PunktfangKandidat(p, Platziert({a * std::cos(bestT), b * std::sin(bestT)}), this, 1, 0, 0, this);
}

tGebautes2D tovStuetze::Hole2D() {
    tGebautes2D d = tovGebautes::Hole2D();
    d.Schraffur = dieSchraffur;
    return d;
}

void tovStuetze::Setze2D(const tGebautes2D& d) {
    tovGebautes::Setze2D(d);
    dieSchraffur = d.Schraffur;
}

tkvSelektierbares* tovStuetze::KopieVonElement(void* geschoss) {
    try {
        auto* k = new tovStuetze(dieDaten, derOrt, static_cast<tkvEinGeschoss*>(geschoss), dieLinie, dieSchraffur,
                                 static_cast<tStuetzenSammlung*>(meineSammlung));
        k->Materialindex = Materialindex;
        k->derBauteiltyp = derBauteiltyp;
        k->BauteiltypAngewandt = BauteiltypAngewandt;
        return k;
    } catch (...) {
        return nullptr;
    }
}

void tovStuetze::SymbolMalen(HDC dc, const tWeltAbbildung& a, const tV2& ort, float winkel, bool selektiert,
                             bool grau) {
    HPEN eigenerStift = nullptr;
    if (grau) eigenerStift = ::CreatePen(PS_SOLID, 0, RGB(0xC0, 0xC0, 0xC0));
    else if (!selektiert) eigenerStift = ::CreatePen(PS_SOLID, 0, FarbeAusRGB(dieDaten.Linienfarbe));
    HGDIOBJ alterStift = eigenerStift ? ::SelectObject(dc, eigenerStift) : nullptr;
    // Fill pattern: 0..5 GDI hatch styles, 6 none, 7 solid.
    const COLORREF fuellfarbe = grau ? RGB(0xC0, 0xC0, 0xC0) : selektiert ? RGB(255, 0, 0) : FarbeAusRGB(dieDaten.Musterfarbe);
    HBRUSH pinsel = nullptr;
    if (dieDaten.Fuellmuster == 7) pinsel = ::CreateSolidBrush(fuellfarbe);
    else if (dieDaten.Fuellmuster >= 0 && dieDaten.Fuellmuster <= 5) pinsel = ::CreateHatchBrush(dieDaten.Fuellmuster, fuellfarbe);
    HGDIOBJ alterPinsel = ::SelectObject(dc, pinsel ? static_cast<HGDIOBJ>(pinsel) : ::GetStockObject(NULL_BRUSH));
    const int alterModus = ::SetBkMode(dc, TRANSPARENT);
    const float c = std::cos(winkel), s = std::sin(winkel);
    auto bild = [&](float lx, float ly) {
        POINT q;
        int32_t x = 0, y = 0;
        a.WeltZuBild({ort.x + lx * c - ly * s, ort.y + lx * s + ly * c}, x, y);
        q.x = x, q.y = y;
        return q;
    };
    const float b2 = dieDaten.Breite / 2, d2 = dieDaten.Dicke / 2;
    if (dieDaten.Typ == 0 && winkel == 0) {
        const POINT p0 = bild(-b2, -d2), p1 = bild(b2, d2);
        ::Ellipse(dc, std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x) + 1, std::max(p0.y, p1.y) + 1);
    } else {
        // A rotated ellipse as a polygon of 36 points; the rectangle as its four corners.
        std::vector<POINT> punkte;
        if (dieDaten.Typ == 0) {
            for (int32_t i = 0; i < 36; ++i) {
                const float t = static_cast<float>(i) * 2 * sti::kPi / 36;
                punkte.push_back(bild(b2 * std::cos(t), d2 * std::sin(t)));
            }
        } else {
            punkte = {bild(-b2, -d2), bild(b2, -d2), bild(b2, d2), bild(-b2, d2)};
        }
        ::Polygon(dc, punkte.data(), static_cast<int>(punkte.size()));
    }
    ::SetBkMode(dc, alterModus);
    ::SelectObject(dc, alterPinsel);
    if (pinsel) ::DeleteObject(pinsel);
    if (eigenerStift) {
        ::SelectObject(dc, alterStift);
        ::DeleteObject(eigenerStift);
    }
}

// ---- memory image -----------------------------------------------------------------------------------------

int32_t tovStuetze::nBytesZumSpeichern() { return kStuetzenbildGroesse + nByteFuerPositionsbezeichnung(); }

bool tovStuetze::inSpeicherSchreiben(tSpeicherCursor& c) {
    uint8_t b[kStuetzenbildGroesse] = {};
    uint8_t satz[kStuetzendatenGroesse];
    FeldLSetzen(b, 0, kStuetzenbildGroesse);
    FeldLSetzen(b, 4, 2);
    tkvEinGeschoss* g = dasGeschoss();
    FeldLSetzen(b, 8, g ? g->dieGeschossID : 0);
    FeldSSetzen(b, 12, derOrt.x);
    FeldSSetzen(b, 16, derOrt.y);
    StuetzendatenSchreiben(dieDaten, satz);
    std::memcpy(b + 20, satz, 68);   // type .. texture, then colours and fill from offset 88
    b[41] = 1;
    std::memcpy(b + 88, satz + 73, 28);
    FeldLSetzen(b, 116, EID.id);
    FeldLSetzen(b, 124, Materialindex);
    FeldLSetzen(b, 128, dieDaten.Licht ? 1 : 0);
    FeldSSetzen(b, 132, dieDaten.Abtastdichte);
    FeldLSetzen(b, 156, nByteFuerPositionsbezeichnung());
    LiniendatenSchreiben(dieLinie, b + 160);
    SchraffurdatenSchreiben(dieSchraffur, b + 180);
    FeldLSetzen(b, 211, derBauteiltyp);
    b[215] = BauteiltypAngewandt ? 1 : 0;
    StuetzendatenSchreiben(dieOriginalDaten, satz);
    std::memcpy(b + sti::kUeberOriginal, satz, 96);
    return InSpeicherKopieren(c, b, kStuetzenbildGroesse) && PositionsbezeichnungInSpeicher(c);
}

tovStuetze* tovStuetze::AusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, tkvEinGeschoss* geschoss,
                                    tStuetzenSammlung* sammlung, std::string& fehler) {
    uint8_t b[kStuetzenbildGroesse] = {};
    LiniendatenSchreiben(AktuelleStuetzenLinie(), b + 160);
    SchraffurdatenSchreiben(AktuelleStuetzenSchraffur(), b + 180);
    if (c.Rest() < 8) {
        fehler = "St\xFCtze: Bild zu kurz";
        return nullptr;
    }
    const int32_t groesse = FeldL(c.Hier(), 0), version = FeldL(c.Hier(), 4);
    int32_t gefuellt = 0;   // how far the image reaches in the current layout
    bool alteTextur = false;
    if (version == 2) {
        if (!BlockAusSpeicherKopieren(b, c, 116, kStuetzenbildGroesse)) {
            fehler = "St\xFCtze: Bild zu kurz";
            return nullptr;
        }
        gefuellt = std::min(groesse, kStuetzenbildGroesse);
    } else if (groesse == 242) {
        if (!BlockAusSpeicherKopieren(b, c, 242, 242)) {
            fehler = "St\xFCtze: Bild zu kurz";
            return nullptr;
        }
        alteTextur = true;
        gefuellt = 242;
    } else if (version == 1 && groesse >= 88 && static_cast<size_t>(groesse) <= c.Rest()) {
        // Version 1 lacked offsets 88..115: the rest of its block continues at 116.
        std::memcpy(b, c.Hier(), 88);
        const int32_t rest = std::min(groesse - 88, kStuetzenbildGroesse - 116);
        std::memcpy(b + 116, c.Hier() + 88, static_cast<size_t>(rest));
        c.Pos += static_cast<size_t>(groesse);
        gefuellt = 116 + rest;
    } else {
        fehler = "St\xFCtze: unbekanntes Bild";
        return nullptr;
    }
    if (!geschoss) geschoss = gebaeude ? gebaeude->GeschossMitID(FeldL(b, 8)) : nullptr;
    if (!geschoss) {
        fehler = "St\xFCtze: Geschoss " + std::to_string(FeldL(b, 8)) + " unbekannt";
        return nullptr;
    }
    tStuetzendaten d;
    d.Linienfarbe[0] = d.Linienfarbe[1] = d.Linienfarbe[2] = 0;
    d.Musterfarbe[0] = d.Musterfarbe[1] = d.Musterfarbe[2] = 0;
    d.Fuellmuster = 6;
    GebautesDatenLesen(b + 20, 68, d);
    if (alteTextur) AlteTexturUebernehmen(b + 41, d);
    if (version == 2) {
        for (size_t i = 0; i < 3; ++i) {
            d.Linienfarbe[i] = sti::Farbanteil(FeldS(b, 88 + 4 * i));
            d.Musterfarbe[i] = sti::Farbanteil(FeldS(b, 100 + 4 * i));
        }
        const int32_t muster = FeldL(b, 112);
        d.Fuellmuster = muster >= 0 && muster <= 7 ? muster : 6;
    }
    d.Licht = FeldL(b, 128) != 0;
    d.Abtastdichte = FeldS(b, 132);
    // Catalogue columns come back as round supports.
    if (d.Typ < 0 || d.Typ >= kEingebauteStuetzentypen) d.Typ = 0;
    tovStuetze* s = nullptr;
    try {
        s = new tovStuetze(d, {FeldS(b, 12), FeldS(b, 16)}, geschoss, LiniendatenLesen(b + 160),
                           SchraffurdatenLesen(b + 180), sammlung);
    } catch (...) {
        fehler = "St\xFCtze: nicht herstellbar";
        return nullptr;
    }
    s->Materialindex = FeldL(b, 124);
    if (!s->PositionsbezeichnungAusSpeicher(c, FeldL(b, 156))) {
        delete s;
        fehler = "St\xFCtze: Positionsbezeichnung";
        return nullptr;
    }
    s->derBauteiltyp = std::max(0, FeldL(b, 211));
    s->BauteiltypAngewandt = b[215] != 0;
    if (gefuellt >= kStuetzenbildGroesse) StuetzendatenLesen(b + sti::kUeberOriginal, 96, s->dieOriginalDaten);
    s->EIDUebernehmen(FeldL(b, 116));
    return s;
}

// ---- collection ------------------------------------------------------------------------------------------

tovStuetze* tStuetzenSammlung::NeueStuetze(tkvEinGeschoss* geschoss, const tV2& p, float winkel) {
    if (!geschoss) return nullptr;
    tStuetzendaten d = AktuelleStuetzenDaten();
    d.Drehung = winkel;
    tovStuetze* s = nullptr;
    try {
        s = new tovStuetze(d, p, geschoss, AktuelleStuetzenLinie(), AktuelleStuetzenSchraffur(), this);
    } catch (...) {
        return nullptr;
    }
    return NeuesEinfuegen(s) ? s : nullptr;
}

tStuetzenSammlung& AlleStuetzen() {
    static tStuetzenSammlung s;
    return s;
}

// ---- program-wide settings -------------------------------------------------------------------------------

void StuetzenStandardsLaden() {
    sti::tStuetzenVorgaben& v = sti::Vorgaben();
    for (int32_t t = 0; t < kEingebauteStuetzentypen; ++t) {
        tStuetzendaten d;
        d.Typ = t;
        d.BisZurDecke = 1;
        GebautesOberflaecheVorgabe(d);
        d.Breite = d.Dicke = t == 0 ? 0.30f : 0.24f;
        d.Fuellmuster = 3;
        v.Typen[t] = d;
    }
}

tStuetzendaten& AktuelleStuetzenDaten() {
    sti::tStuetzenVorgaben& v = sti::Vorgaben();
    static bool geladen = false;
    if (!geladen) {
        geladen = true;
        StuetzenStandardsLaden();
    }
    return v.Typen[v.Typ];
}

int32_t AktuellerStuetzentyp() { return sti::Vorgaben().Typ; }

void AktuellerStuetzentypSetzen(int32_t typ) {
    if (typ >= 0 && typ < kEingebauteStuetzentypen) sti::Vorgaben().Typ = typ;
}

tLiniendaten& AktuelleStuetzenLinie() { return sti::Vorgaben().Linie; }
tSchraffurdaten& AktuelleStuetzenSchraffur() { return sti::Vorgaben().Schraffur; }

void StuetzenStandardsInSpeicher(std::vector<uint8_t>& block) {
    AktuelleStuetzenDaten();
    block.assign(kStuetzenStandardsGroesse, 0);
    FeldLSetzen(block.data(), 0, 16);
    FeldLSetzen(block.data(), 4, 0);
    FeldLSetzen(block.data(), 8, kEingebauteStuetzentypen);
    FeldLSetzen(block.data(), 12, 96);
    uint8_t satz[kStuetzendatenGroesse];
    for (size_t t = 0; t < kEingebauteStuetzentypen; ++t) {
        StuetzendatenSchreiben(sti::Vorgaben().Typen[t], satz);
        std::memcpy(block.data() + 16 + 96 * t, satz, 96);
    }
}

bool StuetzenStandardsAusSpeicher(const std::vector<uint8_t>& block, bool uebernehmen, std::string& fehler) {
    if (block.size() < 16 || FeldL(block.data(), 0) < 16 || FeldL(block.data(), 4) != 0) {
        fehler = "St\xFCtzenvorgaben: Kopf besch\xE4" "digt";
        return false;
    }
    const size_t kopf = static_cast<size_t>(FeldL(block.data(), 0));
    const int32_t anzahl = FeldL(block.data(), 8);
    if (anzahl < 0 || kopf > block.size() || static_cast<size_t>(anzahl) * 96 > block.size() - kopf) {
        fehler = "St\xFCtzenvorgaben: zu kurz";
        return false;
    }
    if (!uebernehmen) return true;
    AktuelleStuetzenDaten();
    for (int32_t i = 0; i < anzahl; ++i) {
        const uint8_t* satz = block.data() + kopf + 96 * static_cast<size_t>(i);
        const int32_t typ = FeldL(satz, 0);
        if (typ >= 0 && typ < kEingebauteStuetzentypen) StuetzendatenLesen(satz, 96, sti::Vorgaben().Typen[typ]);
    }
    return true;
}

bool tStuetzenSammlung::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    return tGebautesSammlung::BlockLesen(block, "St\xFCtzen", [&](tSpeicherCursor& c, std::string& grund) -> tovGebautes* {
        return tovStuetze::AusSpeicher(c, gebaeude, nullptr, this, grund);
    }, fehler);
}
