// The wall's memory image in versions 0 to 4 and the 351-byte segment record inside it.
#include <algorithm>
#include <cstring>

#include "Mauerliste.h"
#include "Segment.h"
#include "Urmauer.h"

namespace mauerabbild_intern {

constexpr int32_t kKopfV4 = 315;
constexpr int32_t kKopfMin = 103;
constexpr int32_t kKopfV3 = 214;
constexpr int32_t kKopfV2 = 206;
constexpr int32_t kSchwanz = 105;
constexpr int32_t kSchwanzbereichV2 = 220;
constexpr int32_t kSegment = 351;
constexpr int32_t kSegmentMin = 189;

void PunktSatzSetzen(uint8_t* b, size_t o, const WandPunktSatz& p) {
    FeldSSetzen(b, o, p.x);
    FeldSSetzen(b, o + 4, p.y);
    FeldLSetzen(b, o + 8, p.wallA);
    FeldLSetzen(b, o + 12, p.wallB);
}

void LuFSetzen(uint8_t* b, size_t o, const LinieUndFuellung& l) {
    FeldLSetzen(b, o, l.Linienart);
    FeldSSetzen(b, o + 4, l.Breite);
    for (int i = 0; i < 3; ++i) FeldSSetzen(b, o + 8 + 4 * i, l.Farbe[i]);
}

// The wall's variable data: clip lists, label, layout data, intersection ids.
int32_t VariableGroesse(tkvUrmauer& m) {
    return 4 * static_cast<int32_t>(m.DaecherNichtClippen.size() + m.TreppenZumClippen.size()) +
           m.nByteFuerPositionsbezeichnung() + static_cast<int32_t>(m.dieLayoutDaten.size()) +
           (m.hatWandPolSchnitt ? 4 * static_cast<int32_t>(m.dieWandIDs.size()) : 0);
}

bool VariableSchreiben(tSpeicherCursor& c, tkvUrmauer& m) {
    bool ok = true;
    for (int32_t id : m.DaecherNichtClippen) ok = ok && SchreibeL(c, id);
    for (int32_t id : m.TreppenZumClippen) ok = ok && SchreibeL(c, id);
    ok = ok && m.PositionsbezeichnungInSpeicher(c);
    ok = ok && InSpeicherKopieren(c, m.dieLayoutDaten.data(), static_cast<int32_t>(m.dieLayoutDaten.size()));
    if (m.hatWandPolSchnitt)
        for (int32_t id : m.dieWandIDs) ok = ok && SchreibeL(c, id);
    return ok;
}

// Line and fill, the clip switches and counts, the contour state and the label size: one run of
// 35 bytes that versions 1 and 4 keep in the header behind byte 214 and version 3 in its tail.
void LinieUndClipFelderFuellen(uint8_t* p, tkvUrmauer& m) {
    LuFSetzen(p, 0, m.dieLinieUndFuellung);
    p[20] = m.mitDaechernVerschneiden;
    p[21] = m.mitTreppenVerschneiden;
    FeldLSetzen(p, 22, static_cast<int32_t>(m.DaecherNichtClippen.size()));
    FeldLSetzen(p, 26, static_cast<int32_t>(m.TreppenZumClippen.size()));
    p[30] = m.Konturzustand;
    FeldLSetzen(p, 31, m.nByteFuerPositionsbezeichnung());
}

// Fills the fixed header of versions 1 and 4 (the first 214 bytes serve version 3 too).
void KopfFuellen(uint8_t* k, tkvUrmauer& m, int32_t version) {
    FeldLSetzen(k, 0, kKopfV4);
    FeldLSetzen(k, 4, version);
    FeldSSetzen(k, 8, m.derAnfangspunkt.x);
    FeldSSetzen(k, 12, m.derAnfangspunkt.y);
    FeldSSetzen(k, 16, m.derEndpunkt.x);
    FeldSSetzen(k, 20, m.derEndpunkt.y);
    FeldLSetzen(k, 24, m.dieVerschneiderNummer);
    FeldLSetzen(k, 28, m.dieMProps.Typ);
    FeldSSetzen(k, 32, m.dieMProps.Dicke);
    std::memcpy(k + 36, m.dieMProps.Textur, TexPropsGroesse);
    FeldLSetzen(k, 83, m.dieMProps.Texturiert);
    for (int i = 0; i < 4; ++i)
        FeldLSetzen(k, 87 + 4 * i, m.dieWandseiten[i] ? m.dieWandseiten[i]->dieSegmente.Count : 0);
    FeldLSetzen(k, 103, m.dieMProps.MaterialVonUnten);
    for (int i = 0; i < 3; ++i) {
        FeldSSetzen(k, 107 + 4 * i, m.dieMProps.Linienfarbe[i]);
        FeldSSetzen(k, 119 + 4 * i, m.dieMProps.Musterfarbe[i]);
    }
    FeldLSetzen(k, 131, m.dieMProps.Muster);
    FeldLSetzen(k, 135, m.dieMProps.Reserviert);
    FeldLSetzen(k, 139, m.dieMauerliste ? m.dieMauerliste->IndexOf(static_cast<TBPObject*>(&m)) : -1);
    FeldLSetzen(k, 143, static_cast<int32_t>(m.Kennung()));
    FeldLSetzen(k, 147, m.dieMProps.RLModus);
    FeldSSetzen(k, 151, m.dieMProps.RLWert);
    FeldLSetzen(k, 155, m.dieMaterialReferenz);
    PunktSatzSetzen(k, 159, m.dieKonturBezugsspanne[0]);
    PunktSatzSetzen(k, 175, m.dieKonturBezugsspanne[1]);
    FeldLSetzen(k, 191, m.DeckeAnzeigen);
    FeldLSetzen(k, 195, m.DeckeAussenInnen);
    FeldLSetzen(k, 199, m.BodenAnzeigen);
    FeldLSetzen(k, 203, m.BodenAussenInnen);
    k[207] = m.AbschlussartAnfang;
    k[208] = m.AbschlussartEnde;
    k[209] = m.reichtInsObereGeschoss;
    if (version == 3) return;
    LinieUndClipFelderFuellen(k + kKopfV3, m);
    k[249] = m.WandKonturSeitenTextur;
    FeldLSetzen(k, 250, static_cast<int32_t>(m.dieLayoutDaten.size()));
    const int32_t n = m.hatWandPolSchnitt ? static_cast<int32_t>(m.dieWandIDs.size()) : 0;
    k[254] = m.hatWandPolSchnitt ? m.dieWandPolSeite : 0;
    FeldLSetzen(k, 255, n);
    FeldLSetzen(k, 259, 4 * n);
    FeldLSetzen(k, 263, m.LinientypModus);
    k[267] = m.FuellFlag;
    if (version == 1) std::memcpy(k + 268, m.dieOrgMProps.Textur, TexPropsGroesse);
}

void SchwanzFuellen(uint8_t* t, tkvUrmauer& m, int32_t extra) {
    LinieUndClipFelderFuellen(t, m);
    FeldLSetzen(t, 35, extra);
    t[39] = m.WandKonturSeitenTextur;
    FeldLSetzen(t, 40, static_cast<int32_t>(m.dieLayoutDaten.size()));
    const int32_t n = m.hatWandPolSchnitt ? static_cast<int32_t>(m.dieWandIDs.size()) : 0;
    t[44] = m.hatWandPolSchnitt ? m.dieWandPolSeite : 0;
    FeldLSetzen(t, 45, n);
    FeldLSetzen(t, 49, 4 * n);
    FeldLSetzen(t, 53, m.LinientypModus);
    FeldLSetzen(t, 57, m.FuellFlag);
}

// ---- segment record ----

int32_t KonturpunkteImAbbild(const tkvUrmauer& m, const tkvSegment& s) {
    return m.ErweiterterMauerabschluss && s.hatKonturPoly ? static_cast<int32_t>(s.PolyMerker.size()) : 0;
}

// The checking variant's texture test: an unsound surface takes the last sound one of the pass.
void TexturPruefen(tkvSegment& s, const uint8_t* ersatzProps, const tTexturSatz*& letzteGute) {
    if (TexPropsGesund(s.dieTexProps.Props)) {
        letzteGute = &s.dieTexProps;
        return;
    }
    if (letzteGute) {
        s.dieTexProps = *letzteGute;
        s.dieTexPropsBasis = *letzteGute;
    } else {
        std::memcpy(s.dieTexProps.Props, ersatzProps, TexPropsGroesse);
        std::memcpy(s.dieTexPropsBasis.Props, ersatzProps, TexPropsGroesse);
    }
}

bool SegmentSchreiben(tSpeicherCursor& c, const tkvUrmauer& m, tkvSegment& s) {
    uint8_t r[kSegment] = {};
    FeldLSetzen(r, 0, kSegment);
    FeldLSetzen(r, 4, 0);
    FeldLSetzen(r, 8, s.derPersRaum);
    PunktSatzSetzen(r, 12, s.dieStartecke);
    PunktSatzSetzen(r, 28, s.dieEndecke);
    std::memcpy(r + 44, s.dieRaumTexProps[0].Props, TexPropsGroesse);
    std::memcpy(r + 91, s.dieRaumTexProps[1].Props, TexPropsGroesse);
    std::memcpy(r + 138, s.dieTexProps.Props, TexPropsGroesse);
    FeldLSetzen(r, 185, s.istSichtbar);
    FeldLSetzen(r, 189, s.gehoertZurFassade);
    for (int i = 0; i < 3; ++i) FeldSSetzen(r, 193 + 4 * i, s.dieLinienfarbe[i]);
    FeldLSetzen(r, 205, s.EID.id);
    FeldLSetzen(r, 209, 0);
    FeldLSetzen(r, 213, s.dieTexProps.RLModus);
    FeldSSetzen(r, 217, s.dieTexProps.RLWert);
    FeldLSetzen(r, 221, s.dieRaumTexProps[0].RLModus);
    FeldSSetzen(r, 225, s.dieRaumTexProps[0].RLWert);
    FeldLSetzen(r, 229, s.dieRaumTexProps[1].RLModus);
    FeldSSetzen(r, 233, s.dieRaumTexProps[1].RLWert);
    FeldLSetzen(r, 237, s.Materialindex);
    FeldLSetzen(r, 241, 0);
    const int32_t n = KonturpunkteImAbbild(m, s);
    if (m.ErweiterterMauerabschluss && s.hatKonturPoly) {
        FeldLSetzen(r, 245, s.KonturPolyBearbeitet);
        std::memcpy(r + 249, s.dieKonturPolyEinstellungen, 18);
        r[271] = s.dieKonturPolyEinstellungen[18];
        FeldLSetzen(r, 267, n);
    }
    FeldLSetzen(r, 272, s.mitPutz);
    FeldSSetzen(r, 276, s.diePutzstaerke);
    FeldLSetzen(r, 280, 1);
    LuFSetzen(r, 284, s.dieLinieUndFuellung);
    std::memcpy(r + 304, s.dieTexPropsBasis.Props, TexPropsGroesse);
    bool ok = InSpeicherKopieren(c, r, kSegment);
    for (int32_t i = 0; ok && i < n; ++i) ok = SchreibeS(c, s.PolyMerker[i].x) && SchreibeS(c, s.PolyMerker[i].y);
    return ok;
}

bool SegmenteSchreiben(tSpeicherCursor& c, tkvUrmauer& m, bool pruefend) {
    const tTexturSatz* letzteGute = nullptr;
    const tMauerProps typ = Mauertyp(m.dieMProps.Typ);
    for (tkvWand* w : m.dieWandseiten) {
        if (!w) continue;
        for (int32_t i = 0; i < w->dieSegmente.Count; ++i) {
            tkvSegment& s = *w->Segment(i);
            if (pruefend) TexturPruefen(s, typ.Textur, letzteGute);
            if (!SegmentSchreiben(c, m, s)) return false;
        }
    }
    return true;
}

// Reads one segment record (and its contour points) into face w. False with the reason when
// the record is damaged; a record of a newer version is skipped.
bool SegmentLesen(tSpeicherCursor& c, tkvUrmauer& m, tkvWand& w, bool pruefend, const tTexturSatz*& letzteGute,
                  std::string& fehler) {
    uint8_t r[kSegment] = {};
    FeldLSetzen(r, 189, 1);
    int32_t groesse = 0;
    tSpeicherCursor probe = c;
    if (!LeseL(probe, groesse) || groesse < kSegmentMin) {
        fehler = "segment record shorter than 189 bytes";
        return false;
    }
    if (!BlockAusSpeicherKopieren(r, c, kSegmentMin, kSegment)) {
        fehler = "segment record runs past the end of the image";
        return false;
    }
    const int32_t n = FeldL(r, 267);
    if (n < 0 || static_cast<size_t>(n) > c.Rest() / 8) {
        fehler = "contour point count of a segment runs past the end of the image";
        return false;
    }
    std::vector<tV2> punkte(static_cast<size_t>(n));
    for (tV2& p : punkte)
        if (!LeseS(c, p.x) || !LeseS(c, p.y)) return fehler = "contour points cut off", false;
    if (FeldL(r, 4) > 0) return true;   // a newer record: skipped with its points

    tTexturSatz flaeche;
    std::memcpy(flaeche.Props, r + 138, TexPropsGroesse);
    flaeche.RLModus = m.dieMProps.RLModus;
    flaeche.RLWert = m.dieMProps.RLWert;
    if (FeldS(r, 217) > 0) {
        flaeche.RLModus = FeldL(r, 213) != 0;
        flaeche.RLWert = FeldS(r, 217);
    }
    float farbe[3];
    for (int i = 0; i < 3; ++i) farbe[i] = FeldS(r, 193 + 4 * i);
    auto* s = new tkvSegment(&w, PunktSatzAus(r + 12), PunktSatzAus(r + 28), flaeche, FeldL(r, 185) != 0,
                             FeldL(r, 189) != 0, farbe, FeldL(r, 237));
    if (pruefend) {
        if (TexPropsGesund(s->dieTexProps.Props)) {
            letzteGute = &s->dieTexProps;
        } else {
            const tTexturSatz ersatz = letzteGute ? *letzteGute : TexturSatzVon(m.dieMProps);
            std::memcpy(s->dieTexProps.Props, ersatz.Props, TexPropsGroesse);
        }
    }
    for (int t = 0; t < 2; ++t) {
        std::memcpy(s->dieRaumTexProps[t].Props, r + 44 + 47 * t, TexPropsGroesse);
        if (FeldS(r, 225 + 8 * t) > 0) {
            s->dieRaumTexProps[t].RLModus = FeldL(r, 221 + 8 * t) != 0;
            s->dieRaumTexProps[t].RLWert = FeldS(r, 225 + 8 * t);
        }
    }
    s->dieLightMapGroesse = FeldL(r, 241);
    s->derPersRaum = s->derGeladenePersRaum = FeldL(r, 8);
    s->LadenAbschliessen();
    s->EIDUebernehmen(FeldL(r, 205));
    s->mitPutz = FeldL(r, 272) != 0;
    s->diePutzstaerke = FeldS(r, 276);
    s->dieLinieUndFuellung = FeldL(r, 280) != 0 ? LinieUndFuellungAus(r + 284) : m.dieLinieUndFuellung;
    if (!LinieUndFuellungGesund(s->dieLinieUndFuellung)) s->dieLinieUndFuellung = StandardLinieUndFuellung();
    if (n > 0) {
        s->hatKonturPoly = true;
        m.ErweiterterMauerabschluss = true;
        s->KonturPolyBearbeitet = FeldL(r, 245) != 0;
        std::memcpy(s->dieKonturPolyEinstellungen, r + 249, 18);
        s->dieKonturPolyEinstellungen[18] = r[271];
        s->PolyMerker = punkte;
        s->dasKonturPoly = punkte;
    }
    s->derLinientyp = m.LinientypModus;
    const tTexturSatz basis = s->dieTexPropsBasis;
    std::memcpy(s->dieTexPropsBasis.Props, r + 304, TexPropsGroesse);
    s->dieTexPropsBasis.RLModus = basis.RLModus;
    s->dieTexPropsBasis.RLWert = basis.RLWert;
    w.dieSegmente.AtInsert(w.dieSegmente.Count, static_cast<TBPObject*>(s));
    return true;
}

// Reads n ids of 4 bytes; the count is checked against what remains.
bool IdsLesen(tSpeicherCursor& c, int32_t n, std::vector<int32_t>& ids) {
    if (n < 0 || static_cast<size_t>(n) > c.Rest() / 4) return false;
    ids.resize(static_cast<size_t>(n));
    for (int32_t& id : ids)
        if (!LeseL(c, id)) return false;
    return true;
}

struct tVariableAngaben {
    int32_t Daecher = 0, Treppen = 0, Label = 0, Layout = 0, PolSchnittBytes = 0;
    uint8_t PolSeite = 0;
};

bool VariableLesen(tSpeicherCursor& c, tkvUrmauer& m, const tVariableAngaben& a, std::string& fehler) {
    if (!IdsLesen(c, a.Daecher, m.DaecherNichtClippen) || !IdsLesen(c, a.Treppen, m.TreppenZumClippen))
        return fehler = "clip list count runs past the end of the image", false;
    if (a.Label < 0 || !m.PositionsbezeichnungAusSpeicher(c, a.Label))
        return fehler = "position label runs past the end of the image", false;
    if (a.Layout < 0 || static_cast<size_t>(a.Layout) > c.Rest())
        return fehler = "layout data size runs past the end of the image", false;
    m.dieLayoutDaten.resize(static_cast<size_t>(a.Layout));
    if (a.Layout > 0 && !AusSpeicherKopieren(m.dieLayoutDaten.data(), c, a.Layout))
        return fehler = "layout data cut off", false;
    if (a.PolSchnittBytes > 0) {
        if (a.PolSchnittBytes % 4 != 0 || !IdsLesen(c, a.PolSchnittBytes / 4, m.dieWandIDs))
            return fehler = "wall-polygon intersection ids run past the end of the image", false;
        m.hatWandPolSchnitt = true;
        m.dieWandPolSeite = a.PolSeite;
    }
    return true;
}

}  // namespace mauerabbild_intern

// ---- writing ----

int32_t tkvUrmauer::nBytesZumSpeichernEX() {
    int32_t n = mauerabbild_intern::kKopfV4 + mauerabbild_intern::VariableGroesse(*this);
    for (tkvWand* w : dieWandseiten)
        if (w)
            for (int32_t i = 0; i < w->dieSegmente.Count; ++i)
                n += mauerabbild_intern::kSegment + 8 * mauerabbild_intern::KonturpunkteImAbbild(*this, *w->Segment(i));
    return n;
}

bool tkvUrmauer::inSpeicherSchreibenEX(tSpeicherCursor& cursor) { return AbbildSchreiben(cursor, tMauerabbildArt::V4); }

int32_t tkvUrmauer::nBytesZumSpeichern() { return AbbildGroesse(PersistenzVariante); }

bool tkvUrmauer::inSpeicherSchreiben(tSpeicherCursor& cursor) { return AbbildSchreiben(cursor, PersistenzVariante); }

int32_t tkvUrmauer::AbbildGroesse(tMauerabbildArt art) {
    if (art == tMauerabbildArt::V4) return nBytesZumSpeichernEX();
    tSpeicherCursor c = tSpeicherCursor::Zaehlen();
    AbbildSchreiben(c, art);
    return static_cast<int32_t>(c.Pos);
}

bool tkvUrmauer::AbbildSchreiben(tSpeicherCursor& cursor, tMauerabbildArt art) {
    using namespace mauerabbild_intern;
    tSpeicherCursor c = cursor;   // the caller's cursor moves only when all was written
    uint8_t kopf[kKopfV4] = {};
    const int32_t version = art == tMauerabbildArt::V4 ? 4 : art == tMauerabbildArt::V3 ? 3 : 1;
    KopfFuellen(kopf, *this, version);
    bool ok;
    if (version == 3) {
        const int32_t extra = VariableGroesse(*this);
        FeldLSetzen(kopf, 0, kKopfV3 + kSchwanz + extra);
        FeldLSetzen(kopf, 210, kSchwanz);
        uint8_t schwanz[kSchwanz] = {};
        SchwanzFuellen(schwanz, *this, extra);
        ok = InSpeicherKopieren(c, kopf, kKopfV3) && InSpeicherKopieren(c, schwanz, kSchwanz) &&
             VariableSchreiben(c, *this);
    } else {
        ok = InSpeicherKopieren(c, kopf, kKopfV4) && VariableSchreiben(c, *this);
    }
    ok = ok && SegmenteSchreiben(c, *this, version == 4);
    if (ok) cursor = c;
    return ok;
}

// ---- reading ----

tkvUrmauer* tkvUrmauer::AusClipboardLaden(const void* block, size_t groesse, tkvEinGeschoss* geschoss,
                                          tkvMauerliste* liste, std::string& fehler) {
    if (!block) {
        fehler = "no wall image";
        return nullptr;
    }
    tSpeicherCursor c = tSpeicherCursor::Lesen(block, groesse);
    tkvUrmauer* m = AusSpeicherLaden(c, geschoss, liste, fehler, true);
    if (m && c.Pos != groesse) {
        delete m;
        fehler = "the wall image does not fill the clipboard block";
        return nullptr;
    }
    return m;
}

tkvUrmauer* tkvUrmauer::AusSpeicherLaden(tSpeicherCursor& cursor, tkvEinGeschoss* geschoss, tkvMauerliste* liste,
                                         std::string& fehler, bool ausClipboard) {
    using namespace mauerabbild_intern;
    tSpeicherCursor c = cursor;
    uint8_t kopf[kKopfV4] = {};
    FeldLSetzen(kopf, 103, 1);
    FeldLSetzen(kopf, 131, 2);
    FeldLSetzen(kopf, 139, -1);
    if (c.Rest() < static_cast<size_t>(kKopfMin) || FeldL(c.Hier(), 0) < kKopfMin) {
        fehler = "wall image header shorter than 103 bytes";
        return nullptr;
    }
    const int32_t version = FeldL(c.Hier(), 4);
    LetzteGeleseneMauerversion = version;
    uint8_t schwanz[kSchwanz] = {};
    bool gelesen;
    const bool mitSchwanz = !ausClipboard && (version == 2 || version == 3);
    if (mitSchwanz) {
        const int32_t fest = version == 2 ? kKopfV2 : kKopfV3;
        gelesen = AusSpeicherKopieren(kopf, c, fest);
        int32_t schwanzGroesse = version == 2 ? kSchwanzbereichV2 : FeldL(kopf, 210);
        if (gelesen && (schwanzGroesse < 0 || static_cast<size_t>(schwanzGroesse) > c.Rest())) gelesen = false;
        if (gelesen) {
            std::memcpy(schwanz, c.Hier(), static_cast<size_t>(std::min(schwanzGroesse, kSchwanz)));
            c.Pos += static_cast<size_t>(schwanzGroesse);
        }
    } else {
        gelesen = BlockAusSpeicherKopieren(kopf, c, kKopfMin, kKopfV4);
    }
    if (!gelesen) {
        fehler = "wall image header runs past the end of the image";
        return nullptr;
    }

    tMauerProps props = Mauertyp(FeldL(kopf, 28));
    props.Dicke = FeldS(kopf, 32);
    props.Texturiert = FeldL(kopf, 83) != 0;
    std::memcpy(props.Textur, kopf + 36, TexPropsGroesse);
    for (int i = 0; i < 3; ++i) {
        props.Linienfarbe[i] = FeldS(kopf, 107 + 4 * i);
        props.Musterfarbe[i] = FeldS(kopf, 119 + 4 * i);
    }
    props.Muster = FeldL(kopf, 131);
    props.Reserviert = FeldL(kopf, 135);
    props.MaterialVonUnten = FeldL(kopf, 103) != 0;
    if (FeldS(kopf, 151) > 0) {
        props.RLModus = FeldL(kopf, 147) != 0;
        props.RLWert = FeldS(kopf, 151);
    }
    tkvUrmauer* m = nullptr;
    try {
        m = new tkvUrmauer({FeldS(kopf, 8), FeldS(kopf, 12)}, {FeldS(kopf, 16), FeldS(kopf, 20)}, props, geschoss,
                           FeldL(kopf, 155), liste);
    } catch (...) {
        fehler = "wall could not be made";
        return nullptr;
    }
    m->dieVerschneiderNummer = FeldL(kopf, 24);
    m->derListenIndex = FeldL(kopf, 139);
    m->EIDUebernehmen(FeldL(kopf, 143));
    m->dieKonturBezugsspanne[0] = PunktSatzAus(kopf + 159);
    m->dieKonturBezugsspanne[1] = PunktSatzAus(kopf + 175);
    m->DeckeAnzeigen = FeldL(kopf, 191) != 0;
    m->DeckeAussenInnen = FeldL(kopf, 195) != 0;
    m->BodenAnzeigen = FeldL(kopf, 199) != 0;
    m->BodenAussenInnen = FeldL(kopf, 203) != 0;
    m->AbschlussartAnfang = kopf[207];
    m->AbschlussartEnde = kopf[208];
    m->reichtInsObereGeschoss = kopf[209];

    tVariableAngaben a;
    bool mitVariablen = true;
    if (mitSchwanz) {
        m->dieLinieUndFuellung = LinieUndFuellungAus(schwanz);
        if (m->dieLinieUndFuellung.Linienart > 100) m->dieLinieUndFuellung = LinieUndFuellungFuerMauertyp(0);
        m->LinientypModus = std::max(0, FeldL(schwanz, 53));
        m->FuellFlag = static_cast<uint8_t>(FeldL(schwanz, 57));
        m->mitDaechernVerschneiden = schwanz[20];
        m->mitTreppenVerschneiden = schwanz[21];
        m->Konturzustand = schwanz[30];
        m->WandKonturSeitenTextur = schwanz[39];
        a = {FeldL(schwanz, 22), FeldL(schwanz, 26), FeldL(schwanz, 31), FeldL(schwanz, 40), FeldL(schwanz, 49),
             schwanz[44]};
        mitVariablen = FeldL(schwanz, 35) > 0;
    } else {
        if (version <= 0) {
            m->dieLinieUndFuellung = LinieUndFuellungFuerMauertyp(props.Typ);
            m->dieLinieUndFuellung.Linienart = 1;
            m->dieLinieUndFuellung.Breite = 0.18f;
            for (int i = 0; i < 3; ++i) m->dieLinieUndFuellung.Farbe[i] = props.Linienfarbe[i];
        } else {
            m->dieLinieUndFuellung = LinieUndFuellungAus(kopf + 214);
        }
        if (version >= 4) {
            m->LinientypModus = std::max(0, FeldL(kopf, 263));
            m->FuellFlag = kopf[267];
        }
        m->mitDaechernVerschneiden = kopf[234];
        m->mitTreppenVerschneiden = version <= 0 ? 1 : kopf[235];
        m->Konturzustand = kopf[244];
        m->WandKonturSeitenTextur = kopf[249];
        a = {FeldL(kopf, 236), FeldL(kopf, 240), FeldL(kopf, 245), FeldL(kopf, 250), FeldL(kopf, 259), kopf[254]};
    }
    if (mitVariablen && !VariableLesen(c, *m, a, fehler)) {
        delete m;
        return nullptr;
    }
    m->WaendeEinziehen();
    const tTexturSatz* letzteGute = nullptr;
    for (int i = 0; i < 4; ++i) {
        const int32_t n = FeldL(kopf, 87 + 4 * i);
        if (n < 0 || static_cast<size_t>(n) > c.Rest() / kSegmentMin) {
            fehler = "segment count runs past the end of the image";
            delete m;
            return nullptr;
        }
        m->dieWandseiten[i]->dieSegmente.FreeAll();
        for (int32_t j = 0; j < n; ++j)
            if (!SegmentLesen(c, *m, *m->dieWandseiten[i], version >= 4, letzteGute, fehler)) {
                delete m;
                return nullptr;
            }
    }
    cursor = c;
    return m;
}
